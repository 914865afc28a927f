// The watched session's clock at each speed, from where it was last set.
#include "recording/watch_pace.h"

#include <gtest/gtest.h>

TEST(WatchPace, SpeedsStepThroughTheListAndStopAtItsEnds) {
  WatchPace pace;
  pace.StartAt(1000, 5000);
  EXPECT_EQ(pace.DueAt(5800), 1800u);
  EXPECT_EQ(pace.SpeedName(), "×1");
  pace.Slower(1800, 5800);  // no slower than x1
  EXPECT_EQ(pace.DueAt(6000), 2000u);
  pace.Faster(2000, 6000);
  EXPECT_EQ(pace.DueAt(6800), 2400u);  // from the moment it changed, at x2
  pace.Faster(2400, 6800);
  pace.Faster(2400, 6800);
  EXPECT_EQ(pace.SpeedName(), "×16");
  EXPECT_EQ(pace.DueAt(6800 + 1600), 2500u);
  EXPECT_FALSE(pace.AsFastAsItGoes());
  pace.Faster(2500, 8400);
  pace.Faster(2500, 8400);  // no faster than as fast as it goes
  EXPECT_TRUE(pace.AsFastAsItGoes());
  EXPECT_EQ(pace.SpeedName(), "as fast as it goes");
  pace.Slower(2600, 9000);
  EXPECT_EQ(pace.SpeedName(), "×16");
  // A session's clock behind where it was set is due at once.
  EXPECT_EQ(pace.DueAt(8000), 2600u);
}

// The README's picture is what its script shows today.
#include <gtest/gtest.h>

#include "support/png_reader.h"
#include "support/replay_run.h"

// Replays the documentation's script, requires a zero status, then compares the shot named
// "screenshot" value for value with the PNG on disk, whose size must be 640 by 480.
TEST(Screenshot, CheckedInPictureIsWhatItsScriptShows) {
  const ReplayRun run = RunReplay(ReadWholeFile(VEXA_DOCS_DIR "/screenshot.replay"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const RgbImage shown = run.ReadShot("screenshot");
  RgbImage checkedIn;
  ASSERT_TRUE(ReadPng(VEXA_DOCS_DIR "/screenshot.png", checkedIn));
  ASSERT_EQ(checkedIn.width, 640);
  ASSERT_EQ(checkedIn.height, 480);
  EXPECT_TRUE(shown.rgb == checkedIn.rgb) << "scripts/screenshot.sh writes it again";
}

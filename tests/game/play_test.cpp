// Whole games through PlayGame, driven by scheduled keys.
#include "game/play.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "keys.h"
#include "platform/graphics.h"
#include "scores/highscores.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// Every rank above any score this game can make, so no name is asked for.
void FillHighScores() {
  for (auto& ranks : highScores.entries) {
    for (HighScoreEntry& entry : ranks) entry.SetScore(30000);
  }
}

TEST(PlayGame, QuitFromThePauseBoxShowsNoBox) {
  HeadlessBackend& backend = FreshProgram();
  backend.StopAfter(60000, 0);
  FillHighScores();
  // The first frame's delay ends at 15 ms with Esc held.
  backend.Schedule(
      {PressAt(5, keyEsc), ReleaseAt(30, keyEsc), PressAt(40, keyEnter), ReleaseAt(50, keyEnter)});
  ASSERT_NO_THROW(PlayGame());
  EXPECT_FALSE(game.playing);
  EXPECT_EQ(backend.NowMs(), 50u);
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(world.diver.lives, 2);
  EXPECT_EQ(world.pearlCount, 2);
  EXPECT_EQ(graph.Pixel(172, 72), 0);
}

TEST(PlayGame, FramesRunAtTheFrameDelayUntilEsc) {
  HeadlessBackend& backend = FreshProgram();
  backend.StopAfter(60000, 0);
  FillHighScores();
  settings.frameDelayMs = 20;
  int frames = 0;
  backend.onDelay = [&frames](std::uint32_t) {
    ++frames;
    EXPECT_TRUE(game.playing);
  };
  // Frames end at 30, 60, 90 and 120 ms: Esc is first seen after the fourth.
  backend.Schedule({PressAt(100, keyEsc), ReleaseAt(130, keyEsc), PressAt(140, keyEnter),
                    ReleaseAt(150, keyEnter)});
  ASSERT_NO_THROW(PlayGame());
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(world.boat.x, 321);  // four moves of 0.5
}

}  // namespace

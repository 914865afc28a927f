// Whole games through PlayGame, driven by scheduled keys.
#include "game/play.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "keys.h"
#include "machine/backend.h"
#include "machine/graphics.h"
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

// The diver held down until both lives are lost (Enter closing the first
// lost life's box); at the first wait of the
// game-over box the score must already be in the table, so that a quit there
// keeps it; a game that goes on to its name takes it once.
TEST(PlayGame, TheLastLifesScoreIsInTheTableFromTheGameOverBoxOn) {
  struct AtGameOver : HeadlessBackend {
    bool quit = false;
    bool seen = false;
    bool lostLifeClosed = false;
    std::string rankSixThen;
    void WaitPass() override {
      if (world.diver.lives == 1 && !lostLifeClosed) {
        lostLifeClosed = true;
        Schedule({PressAt(NowMs() + 10, keyEnter), ReleaseAt(NowMs() + 20, keyEnter)});
      }
      if (world.diver.lives == 0 && !seen) {
        seen = true;
        rankSixThen = highScores.entries[2][6].Name();
        if (quit) throw QuitRequest{};
        // Enter closes the box, then "Bo" and Enter for the name.
        const std::uint32_t t = NowMs();
        Schedule({PressAt(t + 10, keyEnter),
                  ReleaseAt(t + 20, keyEnter),
                  {t + 100, ScriptEvent::Kind::key, 0x30, "B", ""},
                  {t + 110, ScriptEvent::Kind::key, 0xB0, "", ""},
                  {t + 120, ScriptEvent::Kind::key, 0x18, "o", ""},
                  {t + 130, ScriptEvent::Kind::key, 0x98, "", ""},
                  PressAt(t + 200, keyEnter),
                  ReleaseAt(t + 210, keyEnter)});
      }
      HeadlessBackend::WaitPass();
    }
  };
  for (const bool quit : {true, false}) {
    SCOPED_TRACE(quit ? "a quit in the game-over box" : "the name typed");
    FreshProgram();
    AtGameOver backend;
    backend.quit = quit;
    UseBackend(backend);
    backend.StopAfter(3600000, 0);
    settings.difficulty = 2;
    for (int rank = 1; rank <= 10; ++rank) {
      highScores.entries[2][rank].SetName("n" + std::to_string(rank));
      highScores.entries[2][rank].SetScore(static_cast<std::int16_t>(rank <= 5 ? 6 - rank : 0));
    }
    backend.Schedule({PressAt(5, keyDown)});
    if (quit) {
      EXPECT_THROW(PlayGame(), QuitRequest);
    } else {
      ASSERT_NO_THROW(PlayGame());
    }
    ASSERT_TRUE(backend.seen);
    EXPECT_EQ(backend.rankSixThen, "Mr. Bezmen");
    EXPECT_EQ(highScores.entries[2][6].Name(), quit ? "Mr. Bezmen" : "Bo");
    EXPECT_EQ(highScores.entries[2][6].Score(), 0);
    EXPECT_EQ(highScores.entries[2][7].Name(), "n6");
    EXPECT_EQ(highScores.entries[2][10].Name(), "n9");
  }
}

}  // namespace

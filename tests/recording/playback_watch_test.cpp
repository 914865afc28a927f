// Watching a recording: the viewer's keys change the pace (pause, speeds)
// and the place (the next game, the previous one), never the run: the
// recording's events reach the same passes whatever the viewer does.
#include <gtest/gtest.h>

#include "pass_steps.h"
#include "recording/playback.h"
#include "support/fresh_program.h"

namespace {

// Two games: the program plays from replay time 1000 to 2000 and 3000 to
// 4000, each at level 1 for its first half and level 2 after.
WatchedGame TwoGames() {
  const std::uint32_t now = ReplayClockMs();
  const bool playing = (now >= 1000 && now < 2000) || (now >= 3000 && now < 4000);
  return {playing, playing ? 1 + static_cast<int>(now % 1000 / 500) : 0};
}

// A live window that also keeps the titles it was given.
class WatchingWindow : public LiveWindow {
 public:
  std::vector<std::string> places;
  int calls = 0;

  void SleepUntil(std::uint32_t ms) override {
    ++calls;
    LiveWindow::SleepUntil(ms);
  }
  void ShowWatchPlace(const std::string& place) override { places.push_back(place); }
};

constexpr const char* twoGames = "0 table none\n1500 down Right\n3500 up Right\n5000 down Up\n";

// With a character, as a typed key puts one in the buffer.
void Press(std::uint8_t key) {
  KeyEvent(key, "x");
  KeyEvent(static_cast<std::uint8_t>(key | 0x80), "");
}

// Delay(20) passes until the replay clock reaches ms.
void RunTo(std::uint32_t ms) {
  while (ReplayClockMs() < ms) Delay(20);
}

}  // namespace

TEST(PlaybackWatching, SpeedsDivideTheSessionsTime) {
  struct Case {
    std::vector<std::uint8_t> keys;
    std::uint32_t speed;
  };
  for (const Case& c :
       {Case{{}, 1}, Case{{watchFasterKey}, 2},
        Case{{watchFasterKey, watchFasterKey, watchFasterKey}, 16},
        Case{{watchFasterKey, watchFasterKey, watchSlowerKey}, 2}, Case{{watchSlowerKey}, 1}}) {
    FreshProgram();
    WatchingWindow window;
    window.duringPass[0] = [&c] {
      for (const std::uint8_t key : c.keys) Press(key);
    };
    ReplayScript script = ReadRecording(twoGames);
    Playback playback(window, std::move(script.events), std::move(script.pace));
    UseBackend(playback);
    Delay(20);
    const std::uint32_t liveStart = window.NowMs();
    const std::uint32_t replayStart = ReplayClockMs();
    RunTo(3000);
    const std::uint32_t expected = (ReplayClockMs() - replayStart) / c.speed;
    // A real sleep ends a little late: 3 ms a pass in this window.
    EXPECT_GE(window.NowMs() - liveStart, expected) << c.speed;
    EXPECT_LE(window.NowMs() - liveStart, expected + 3 * 100 + 30) << c.speed;
  }
}

TEST(PlaybackWatching, PauseHoldsTheRunAndResumesAtItsPace) {
  FreshProgram();
  WatchingWindow window;
  window.duringPass[1] = [] { Press(watchPauseKey); };
  window.duringPass[60] = [] { KeyEvent(watchPauseKey, "x"); };  // and held on
  ReplayScript script = ReadRecording(twoGames);
  Playback playback(window, std::move(script.events), std::move(script.pace));
  UseBackend(playback);
  Delay(20);
  Delay(20);  // paused in here until the 60th live sleep
  EXPECT_EQ(ReplayClockMs(), 60u);
  EXPECT_GE(window.NowMs(), 58u * 20);
  EXPECT_NE(window.places.back().find("paused"), std::string::npos) << window.places.back();
  const std::uint32_t resumed = window.NowMs();
  Delay(20);
  // Not the time lost in the pause made up at full speed: one pass's time.
  EXPECT_GE(window.NowMs(), resumed + 30);
  EXPECT_LT(window.NowMs(), resumed + 40);
  // The viewer's keys went to the watching only: what is held is the
  // recording's alone.
  RunTo(1600);
  EXPECT_FALSE(KeyHeld(watchPauseKey));
  EXPECT_TRUE(KeyHeld(keyRight));
}

TEST(PlaybackWatching, NextGameRunsAtFullSpeedToItsStart) {
  FreshProgram();
  WatchingWindow window;
  window.duringPass[0] = [] { Press(watchNextKey); };
  ReplayScript script = ReadRecording(twoGames);
  Playback playback(window, std::move(script.events), std::move(script.pace), TwoGames);
  UseBackend(playback);
  Delay(20);
  const int callsBefore = window.calls;
  RunTo(1000);  // the first pass in the game ends the skip
  // Not each of the 30 frames on the way was shown.
  EXPECT_LE(window.calls, callsBefore + 3);
  EXPECT_LT(window.NowMs(), 100u);
  const std::uint32_t inGame = window.NowMs();
  Delay(20);
  EXPECT_GE(window.NowMs(), inGame + 20);  // its own pace again
  EXPECT_NE(window.places.back().find("game 1, level 1, 0:01"), std::string::npos)
      << window.places.back();
  EXPECT_EQ(window.places.back().find("skipping"), std::string::npos) << window.places.back();
}

TEST(PlaybackWatching, PreviousGameRestartsAndSkipsToItsStart) {
  FreshProgram();
  WatchingWindow window;
  ReplayScript script = ReadRecording(twoGames);
  Playback playback(window, std::move(script.events), std::move(script.pace), TwoGames);
  UseBackend(playback);
  RunTo(3200);  // in the second game
  EXPECT_TRUE(KeyHeld(keyRight));
  Press(watchPreviousKey);
  EXPECT_THROW(Delay(20), QuitRequest);
  ASSERT_TRUE(playback.RestartAsked());
  std::string failure;
  playback.CloseScreen();  // the shutdown's: the screen stays for the next run
  EXPECT_TRUE(playback.OpenScreen(failure));

  FreshProgram();
  UseBackend(playback);
  playback.Restart();
  EXPECT_FALSE(playback.RestartAsked());
  const std::uint32_t restarted = window.NowMs();
  RunTo(1000);  // the first game's start, reached at full speed
  EXPECT_LT(window.NowMs() - restarted, 60u);
  EXPECT_FALSE(KeyHeld(keyRight));
  const std::uint32_t inGame = window.NowMs();
  RunTo(1600);  // at its own pace, with the recording's events again
  EXPECT_GE(window.NowMs(), inGame + 600);
  EXPECT_TRUE(KeyHeld(keyRight));
}

TEST(PlaybackWatching, ThePlaceSaysGameLevelTimeAndSpeed) {
  struct Case {
    WatchPlace place;
    const char* text;
  };
  for (const Case& c : {
           Case{{0, false, 0, 5, 725, "×1", false, false}, "menu, 0:05 of 12:05, ×1"},
           Case{{2, true, 3, 65, 600, "×4", true, false},
                "game 2, level 3, 1:05 of 10:00, ×4, paused"},
           Case{{2, false, 0, 3600, 3600, "as fast as it goes", false, true},
                "menu after game 2, 60:00 of 60:00, as fast as it goes, skipping"},
       }) {
    EXPECT_EQ(WatchPlaceText(c.place), c.text);
  }
}

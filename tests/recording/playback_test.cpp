// The playback: a recording's events reach the passes vexa-replay gives
// them to, whatever the live window's clock says, while the player's own
// keys stay out; Esc, or the recording's quit, stops it.
#include "recording/playback.h"

#include <gtest/gtest.h>

#include "pass_steps.h"
#include "recording/script/script_reader.h"
#include "support/fresh_program.h"

namespace {

using enum Step;

// A recording of keys at passes that share a time, and a release of all.
constexpr const char* recording =
    "0 table none\n"
    "15 down Alt\n"
    "16 key 0x1e 61\n"
    "16 letgo\n"
    "27 down Right\n"
    "27 pass\n"
    "27 key 0x30 62\n";
const std::vector<Step> steps{delay5,   waitPass, waitPass, waitPass, waitPass,
                              waitPass, waitPass, waitPass, waitPass, waitPass,
                              waitPass, waitPass, waitPass, delay0,   delay0};

std::vector<Seen> Replayed(const std::string& text) {
  HeadlessBackend& backend = FreshProgram();
  backend.Schedule(ReadRecording(text).events);
  return Run(steps);
}

std::vector<Seen> PlayedBack(const std::string& text,
                             const std::map<int, std::function<void()>>& live) {
  FreshProgram();
  LiveWindow window;
  window.duringPass = live;
  ReplayScript script = ReadRecording(text);
  Playback playback(window, std::move(script.events), std::move(script.pace));
  UseBackend(playback);
  return Run(steps);
}

}  // namespace

TEST(Playback, RecordedEventsReachTheirPassesAsInTheReplay) {
  const std::vector<Seen> replayed = Replayed(recording);
  ASSERT_EQ(replayed.at(12).held, "77 ");  // Right at the last wait pass
  // The b a pass later at the same time, taking the Right's 0 out first.
  ASSERT_EQ(replayed.at(13).buffered, "Mb");
  EXPECT_EQ(PlayedBack(recording, {}), replayed);
}

TEST(Playback, ThePlayersOwnKeysStayOut) {
  const std::vector<Seen> played = PlayedBack(recording, {{0,
                                                           [] {
                                                             KeyEvent(0x4B, std::string("\0K", 2));
                                                             KeyEvent(0x1E, "x");
                                                           }},
                                                          {2, [] { ReleaseAllKeys(); }},
                                                          {12,
                                                           [] {
                                                             TypingEvent("z");
                                                             LoseKeyboard(true);
                                                           }},
                                                          {13, [] {
                                                             KeyEvent(0xB8, "");
                                                             CorrectKey(0x4D, false);
                                                           }}});
  EXPECT_EQ(played, Replayed(recording));
}

TEST(Playback, PassesLastAsLongAsInTheSession) {
  FreshProgram();
  LiveWindow window;
  // The session waited 2 s in its first wait passes, then ran its frames.
  ReplayScript script = ReadRecording("0 table none\n2 wall 1200\n4 wall 2100\n");
  Playback playback(window, std::move(script.events), std::move(script.pace));
  UseBackend(playback);
  WaitPass();
  EXPECT_LT(window.NowMs(), 10u);  // no mark yet: the replay clock's pace
  WaitPass();
  EXPECT_GE(window.NowMs(), 1200u);
  WaitPass();
  EXPECT_LT(window.NowMs(), 1210u);  // 1 ms on, at the same lead
  WaitPass();
  EXPECT_GE(window.NowMs(), 2100u);
  const std::uint32_t before = window.NowMs();
  Delay(20);  // frames run at their own pace from there
  EXPECT_GE(window.NowMs(), before + 20);
  EXPECT_LT(window.NowMs(), before + 40);
}

TEST(Playback, EscStopsItAtThePassItCameIn) {
  const std::vector<Seen> played = PlayedBack(recording, {{3, [] { KeyEvent(0x01, "\x1b"); }}});
  ASSERT_EQ(played.size(), 4u);
  EXPECT_TRUE(played.back().quit);
  EXPECT_EQ(played.back().held, "");  // neither the Esc nor anything after it went in
}

TEST(Playback, TheRecordingsQuitStopsIt) {
  const std::vector<Seen> played = PlayedBack("15 down Esc\n16 quit\n", {});
  ASSERT_EQ(played.size(), 2u);
  EXPECT_TRUE(played.back().quit);
  EXPECT_EQ(played.front().held, "1 ");
}

// The recorder at the keyboard's door: whatever came in during a pass, and
// however passes share a time, vexa-replay's clock and feed give the
// recorded events to the same passes, so the program sees the same keys and
// characters after every pass, and stops at the same pass when told to.
#include "recording/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "machine/console.h"
#include "pass_steps.h"
#include "recording/script/script_reader.h"
#include "support/fresh_program.h"
#include "support/host.h"
#include "support/replay_run.h"
#include "support/scratch_directory.h"

namespace {

// What one live run leaves behind: the program's view after each pass, and the text of the file
// the recorder wrote meanwhile. The replay of the text has to give the same view again.
struct Recorded {
  std::vector<Seen> seen;
  std::string text;
};

// Runs the steps against a live window with the recorder in front of it. The window and the
// scratch directory are declared outside the recorder's block, so both outlive it, and the file is
// read only once the recorder has been destroyed.
Recorded RecordLive(const std::vector<Step>& steps,
                    const std::map<int, std::function<void()>>& events) {
  FreshProgram();
  LiveWindow live;
  live.duringPass = events;
  const ScratchDirectory directory;
  Recorded recorded;
  {
    Recorder recorder(live, std::fopen("recording.vexa", "wb"), "recording.vexa");
    UseBackend(recorder);
    // Nothing is carried into the session, which the recording shows as "0 table none"; EventLines
    // looks for that very line.
    recorder.StartFrom({});
    recorded.seen = Run(steps);
  }
  recorded.text = ReadWholeFile("recording.vexa");
  return recorded;
}

// Parses the recording and runs the same steps on the headless backend. The events must be
// scheduled after FreshProgram, which hands out the backend, and before the first step. The steps
// must be those of the live run, since the recording holds times and events but not the Delays and
// waits between them.
std::vector<Seen> Replay(const std::string& recording, const std::vector<Step>& steps) {
  std::istringstream in(recording);
  ReplayScript script;
  std::string error;
  EXPECT_TRUE(ParseScript(in, script, error)) << error;
  HeadlessBackend& backend = FreshProgram();
  backend.Schedule(script.events);
  return Run(steps);
}

// The recording without its heading and table.
std::string EventLines(const std::string& text) {
  // 13 is the length of the table line with its line break, so what is left begins at the first
  // event. The text must contain that line.
  return text.substr(text.find("0 table none\n") + 13);
}

// The keys of live are pass numbers from 0, so they are also indexes into steps. The lines are
// compared as exact text, comments and double spaces included.
struct Case {
  const char* name;
  std::vector<Step> steps;
  std::map<int, std::function<void()>> live;
  const char* lines;
};

// The lines carry the replay clock's times: a first Delay(20) ends at 30 and a second at 60, a
// first Delay(5) at 15, a wait pass adds 1 and a Delay(0) nothing. Where passes share a time, a
// "pass" line moves on to the next one: a Delay(5) and twelve wait passes reach 27, the Delay(0)
// of pass 13 stays there, and its Space is written after "27 pass".
std::vector<Case> Cases() {
  using enum Step;
  // The wall mark is the exception, taken from the live window's clock: a sleep until 15 ends at
  // 18, and 17 wait passes of 7 ms make 137, while the replay clock counts 1 ms for each wait.
  return {
      {"a key pressed and released inside one frame",
       {delay20, delay20, delay20},
       {{1,
         [] {
           KeyEvent(0x1C, "\r");
           KeyEvent(0x9C, "");  // takes the Enter's character out again
         }}},
       "60 down Enter\n60 up Enter\n"},
      {"two keys in one pass",
       {delay5, delay5, delay5},
       {{1,
         [] {
           KeyEvent(0x4B, std::string("\0K", 2));
           KeyEvent(0x48, std::string("\0H", 2));
         }}},
       "30 down Left\n30 down Up\n"},
      {"typing faster than a wait pass, the whole storm in one",
       {waitPass, waitPass, waitPass},
       {{1,
         [] {
           KeyEvent(0x1E, "a");
           KeyEvent(0x9E, "");
           // The B is never released, so no "up 0x30" follows and the key is still held in what
           // both runs see.
           KeyEvent(0x30, "B");
         }}},
       "2 key 0x1e 61  # \"a\"\n2 up 0x1e\n2 key 0x30 42  # \"B\"\n"},
      {"typing faster than a wait pass, one key event each",
       {waitPass, waitPass, waitPass, waitPass},
       {{0, [] { KeyEvent(0x1E, "a"); }},
        {1, [] { KeyEvent(0x30, "b"); }},
        {2, [] { KeyEvent(0x9E, ""); }},
        {3, [] { KeyEvent(0xB0, ""); }}},
       "1 key 0x1e 61  # \"a\"\n2 key 0x30 62  # \"b\"\n3 up 0x1e\n4 up 0x30\n"},
      {"the window losing the keyboard lets go without taking a character",
       {delay5, delay5},
       {{0,
         [] {
           KeyEvent(0x38, "");
           KeyEvent(0x1E, "a");
           // Alt and the a are let go by the one "letgo" line. The a must stay in the buffer,
           // where a release event of its own would have taken it out.
           ReleaseAllKeys();
         }}},
       "15 down Alt\n15 key 0x1e 61  # \"a\"\n15 letgo\n"},
      {"the window lost during a game frame asks for the pause box",
       {delay5, frame5, delay5},
       {{1, [] { LoseKeyboard(true); }}, {2, [] { LoseKeyboard(true); }}},
       "30 letgo pause\n45 letgo pause\n"},
      {"the window puts right an entry whose event the system dropped",
       {delay5, delay5, delay5, delay5},
       {{0, [] { KeyEvent(0x4B, std::string("\0K", 2)); }},
        {1,
         [] {
           CorrectKey(0x4B, false);  // its release was lost
           CorrectKey(0x48, false);  // as it was: nothing to write
         }},
        {2, [] { CorrectKey(0x48, true); }}},
       "15 down Left\n30 clear Left\n45 set Up\n"},
      {"a key bound to no game key types without touching the table",
       {delay5, delay5},
       {{0,
         [] {
           KeyEvent(0x1D, "");
           TypingEvent("q");
           TypingEvent("");  // its release takes the q out again
         }},
        {1, [] { TypingEvent("w"); }}},
       "15 down Ctrl\n15 unbound 71  # \"q\"\n15 unbound -\n30 unbound 77  # \"w\"\n"},
      {"a Delay of 0 after a long wait shares the wait's last time",
       {delay5, waitPass, waitPass, waitPass, waitPass, waitPass, waitPass, waitPass, waitPass,
        waitPass, waitPass, waitPass, waitPass, delay0, delay0},
       {{12, [] { KeyEvent(0x38, ""); }}, {13, [] { KeyEvent(0x39, " "); }}},
       "27 down Alt\n27 pass\n27 down Space\n"},
      {"a signal ends the pass it came in",
       {delay20, waitPass, waitPass, waitPass},
       {{2,
         [] {
           KeyEvent(0x01, "\x1b");
           // Thrown out of the window's wait, through the recorder, to Run, which notes the quit
           // and takes no fourth step. The Esc before it must still be written, and ahead of the
           // quit.
           throw QuitRequest{};
         }}},
       "32 down Esc\n32 quit\n"},
      {"a signal in a Delay of 0 that shares its time",
       {delay5, waitPass, waitPass, waitPass, waitPass, waitPass, waitPass, waitPass, waitPass,
        waitPass, waitPass, waitPass, delay0, delay0},
       {{12, [] { throw QuitRequest{}; }}},
       "26 pass\n26 quit\n"},
      {"a long wait marks the session's clock for the pace of a playback",
       {delay5,   waitPass, waitPass, waitPass, waitPass, waitPass, waitPass,
        waitPass, waitPass, waitPass, waitPass, waitPass, waitPass, waitPass,
        waitPass, waitPass, waitPass, waitPass, waitPass, waitPass, delay5},
       {{19, [] { KeyEvent(0x1C, "\r"); }}, {20, [] { KeyEvent(0x9C, ""); }}},
       "33 wall 137\n34 down Enter\n39 up Enter\n"},
      {"a game's end is claimed at its pass, and changes nothing",
       {delay20, delay20, delay20},
       {{1,
         [] {
           KeyEvent(0x1C, "\r");
           // The six numbers all differ, so two fields written in the wrong order would show in
           // the claim line. The name is written as the hex of its bytes, 5a for the Z.
           ActiveBackend().GameEnded({2, 5, 17, 3, 1234, 4, "Zuzka"});
         }}},
       "60 down Enter\n"
       "60 claim difficulty=2 speed=5 score=17 level=3 frames=1234 rank=4 name=5a757a6b61  "
       "# \"Zuzka\"\n"},
      {"an F12 screenshot is kept under its name",
       {delay20, delay20},
       {{1, [] { NoteScreenshot("vexa-0003.png"); }}},
       "60 shot vexa-0003\n"},
  };
}

}  // namespace

TEST(Recorder, EveryEventReachesTheSamePassInTheReplay) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Recorded recorded = RecordLive(c.steps, c.live);
    // The text is checked as well as the replay, since a wrong line could still happen to replay
    // to the same keys.
    EXPECT_EQ(EventLines(recorded.text), c.lines);
    EXPECT_EQ(Replay(recorded.text, c.steps), recorded.seen);
  }
}

TEST(Recorder, BeginsWithAHeadingAndTheTable) {
  // Nothing comes in during this pass, and such a pass leaves no line, so the file holds the
  // opening lines alone.
  const Recorded recorded = RecordLive({Step::delay5}, {});
  EXPECT_EQ(recorded.text,
            "# A VEXA session: vexa-replay replays it, vexa --play shows it.\n"
            "0 program vexa 0.53\n0 format 1\n0 table none\n");
}

// Recorded times are useful only if both clocks count alike, so they are compared after every
// step, with Delays of 0 after a wait and one after another among them.
TEST(Recorder, TheReplayClockIsVexaReplaysClock) {
  HeadlessBackend& backend = FreshProgram();
  for (const Step step : {Step::delay20, Step::waitPass, Step::delay0, Step::waitPass, Step::delay5,
                          Step::delay0, Step::delay0}) {
    Take(step);
    EXPECT_EQ(ReplayClockMs(), backend.NowMs());
  }
}

TEST(Recorder, AFailedWriteIsReportedOnceAndThePlayGoesOn) {
  FreshProgram();
  LiveWindow live;
  // An event in each of two passes gives the recorder more than one line to fail on, while the
  // exact match at the end allows a single message.
  live.duringPass = {{0, [] { KeyEvent(0x1C, "\r"); }}, {1, [] { KeyEvent(0x9C, ""); }}};
  const std::string device = AlwaysFullDevice();
  if (device.empty()) GTEST_SKIP() << "no device that is always full";
  std::FILE* full = std::fopen(device.c_str(), "w");
  ASSERT_NE(full, nullptr);
  // Capturing begins before the recorder exists and ends after it is gone, so a message from its
  // opening or closing would count too.
  testing::internal::CaptureStderr();
  {
    Recorder recorder(live, full, "session.vexa");
    UseBackend(recorder);
    Delay(5);
    // The Enter still reaches the program, and its release in the next pass does too, though
    // neither can be written.
    EXPECT_TRUE(KeyHeld(keyEnter));
    Delay(5);
    EXPECT_FALSE(KeyHeld(keyEnter));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vexa: session.vexa: No space left on device; the session is recorded no further\n");
}

// The page's "Save recording": the copy taken during a pass, ended by the
// recorder's end lines, stops its replay at that very pass with status 0,
// also where passes share a time; the recording itself goes on unchanged.
TEST(Recorder, ACopySavedDuringAPassEndsItsReplayAtThatPass) {
  using enum Step;
  // The Delay(5) and eleven wait passes bring the clock to 26 at pass 11. Passes 12 and 13 are
  // Delays of 0 and stay at 26; only pass 14 moves on.
  const std::vector<Step> steps{delay5,   waitPass, waitPass, waitPass, waitPass,
                                waitPass, waitPass, waitPass, waitPass, waitPass,
                                waitPass, waitPass, delay0,   delay0,   delay5};
  // The first pass, a plain wait, the three passes that share 26, and the last pass of the run.
  for (const int savedAt : {0, 3, 11, 12, 13, 14}) {
    SCOPED_TRACE(savedAt);
    FreshProgram();
    LiveWindow live;
    const ScratchDirectory directory;
    std::string copy;
    {
      Recorder recorder(live, std::fopen("recording.vexa", "wb"), "recording.vexa");
      UseBackend(recorder);
      recorder.StartFrom({});
      // Nothing else in pass 12, which shares its time with pass 11: only
      // the end lines can hold the end back for it.
      std::map<int, std::function<void()>> keys{{11, [] { KeyEvent(0x38, ""); }},
                                                {13, [] { KeyEvent(0x39, " "); }}};
      live.duringPass = keys;
      // This replaces the pass's own event, so that event is run first and both the recording and
      // the copy include it. For a pass without one, keys[savedAt] makes an empty function, hence
      // the check. The file is read while the recorder still has it open, so the lines up to here
      // must already have reached it.
      live.duringPass[savedAt] = [key = keys[savedAt], &copy, &recorder] {
        if (key) key();
        copy = ReadWholeFile("recording.vexa") + recorder.EndLines();
      };
      ::Run(steps);
    }
    // The end lines belong to the copy only; neither asking for them nor closing the recorder may
    // put them in the file.
    EXPECT_EQ(ReadWholeFile("recording.vexa").find(" end"), std::string::npos)
        << "the recording itself was ended";

    std::istringstream in(copy);
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(ParseScript(in, script, error)) << error;
    HeadlessBackend& backend = FreshProgram();
    backend.Schedule(script.events);
    testing::internal::CaptureStderr();
    // Stays -1 if the replay never exits, which then fails the comparison with savedAt.
    int stoppedAt = -1;
    for (int i = 0; i < static_cast<int>(steps.size()) && stoppedAt < 0; ++i) {
      try {
        // Taken step by step, not through Run, because the number of the pass that exits is what
        // is tested. Saved at 12, the copy must let pass 11 finish although both are at 26.
        Take(steps[static_cast<std::size_t>(i)]);
      } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status, 0);
        stoppedAt = i;
      }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stoppedAt, savedAt);
    EXPECT_NE(said.find("recording saved at "), std::string::npos) << said;
    // No game ended in this session, so the count is 0.
    EXPECT_NE(said.find("the session going on; 0 games finished"), std::string::npos) << said;
  }
}

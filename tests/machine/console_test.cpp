// The console's stream rules, the frame floor of Delay and ReadKey's wait.
#include "machine/console.h"

#include <gtest/gtest.h>

#include "machine/keyboard.h"
#include "support/fresh_program.h"

// Drives the console, the clock and the keyboard through a headless backend whose keys come from a
// schedule. A test starts with FreshProgram, schedules its events and then moves the clock itself
// through WaitPass, Delay or ReadKey, so the times compared are exact. Console text is captured
// and compared once FinishConsole has run.
TEST(Console, NewLineOnlyWhenTheLastCharacterWasNotOne) {
  FreshProgram();
  testing::internal::CaptureStdout();
  StartNewLine();  // nothing written yet: no empty line
  Write("subor vytvoreny....");
  StartNewLine();
  WriteLine("VEXA v 0.53");
  StartNewLine();
  Write("x");
  // Ends the open line after the x, which is where the last newline of the expected text comes
  // from.
  FinishConsole();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....\nVEXA v 0.53\nx\n");
}

TEST(Console, HeadlessTextHasNoColourEscapes) {
  FreshProgram();
  testing::internal::CaptureStdout();
  TextColor(15);
  Write("VEXA");
  TextColor(7);
  FinishConsole();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "VEXA\n");
}

TEST(Delay, FrameFloorOfTenMilliseconds) {
  HeadlessBackend& backend = FreshProgram();
  struct Step {
    int waitPasses;  // work before the Delay, as clock advances of 1 ms
    std::uint16_t ms;
    std::uint32_t end;
  };
  // The first Delay ends at 10 + ms; later ones at max(now, end + 10) + ms.
  for (const Step& step :
       {Step{0, 20, 30}, Step{0, 20, 60}, Step{0, 0, 70}, Step{25, 5, 100}, Step{3, 5, 115}}) {
    // The steps share one program, so each starts where the last ended. 25 passes from 70 reach
    // 95, past the floor of 80, and a Delay of 5 ends at 100; 3 more reach 103, short of 110, so
    // the next ends at 115.
    for (int i = 0; i < step.waitPasses; ++i) WaitPass();
    Delay(step.ms);
    EXPECT_EQ(backend.NowMs(), step.end);
  }
}

TEST(Delay, EventsReachedByTheClockAreCarriedOutFirst) {
  HeadlessBackend& backend = FreshProgram();
  std::vector<std::pair<std::uint32_t, bool>> traced;
  backend.onDelay = [&traced](std::uint32_t t) { traced.emplace_back(t, KeyHeld(keyEnter)); };
  // The Delays end at 30 and 60. The release due at exactly 60 already counts at the second end,
  // while the press at 61 does not.
  backend.Schedule({{0, ScriptEvent::Kind::key, 0x1C, "\r", ""},
                    {60, ScriptEvent::Kind::key, 0x9C, "", ""},
                    {61, ScriptEvent::Kind::key, 0x1C, "\r", ""}});
  EXPECT_FALSE(KeyHeld(keyEnter));  // a key held from 0 is seen after the first Delay
  Delay(20);
  Delay(20);
  EXPECT_EQ(traced, (std::vector<std::pair<std::uint32_t, bool>>{{30, true}, {60, false}}));
}

TEST(Delay, APassLineHoldsTheRestBackForTheNextPass) {
  HeadlessBackend& backend = FreshProgram();
  backend.Schedule({{30, ScriptEvent::Kind::key, 0x1C, "\r", ""},
                    {30, ScriptEvent::Kind::pass, 0, "", ""},
                    {30, ScriptEvent::Kind::key, 0x9C, "", ""},
                    {30, ScriptEvent::Kind::pass, 0, "", ""},
                    {30, ScriptEvent::Kind::key, 0x01, "\x1b", ""}});
  for (int i = 0; i < 29; ++i) WaitPass();
  EXPECT_FALSE(KeyHeld(keyEnter));
  WaitPass();  // 30: the Enter only
  EXPECT_TRUE(KeyHeld(keyEnter));
  // The floor of a first Delay is 10, long past, so the clock stays where it is.
  Delay(0);  // still 30, but a pass of its own: the release only
  EXPECT_EQ(backend.NowMs(), 30u);
  EXPECT_FALSE(KeyHeld(keyEnter));
  EXPECT_FALSE(KeyHeld(keyEsc));
  WaitPass();
  EXPECT_TRUE(KeyHeld(keyEsc));
}

TEST(ReadKey, WaitsForACharacterAndGivesExtendedKeysInTwoCalls) {
  HeadlessBackend& backend = FreshProgram();
  // The length is given because the string starts with a zero character, which would otherwise end
  // it.
  backend.Schedule({{5, ScriptEvent::Kind::key, 0x48, std::string("\0H", 2), ""},
                    {15, ScriptEvent::Kind::key, 0xC8, "", ""}});
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(ReadKey(), '\0');
  EXPECT_EQ(backend.NowMs(), 5u);
  EXPECT_EQ(ReadKey(), 'H');
  EXPECT_FALSE(KeyPressed());
}

// The page shows its letter keys while ReadKey waits for a character.
TEST(ReadKey, SaysWhileItWaitsForACharacter) {
  FreshProgram();
  struct Watching : HeadlessBackend {
    std::vector<bool> reading;
    void WaitPass() override {
      reading.push_back(ReadingCharacter());
      HeadlessBackend::WaitPass();
    }
  } backend;
  // Takes the place of the backend FreshProgram set up, so the passes inside ReadKey are recorded
  // too.
  UseBackend(backend);
  backend.Schedule({{3, ScriptEvent::Kind::key, 0x1E, "a", ""}});
  WaitPass();
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_FALSE(ReadingCharacter());
  // The plain pass brings the clock to 1 and ReadKey needs two more to reach the key at 3.
  EXPECT_EQ(backend.reading, (std::vector<bool>{false, true, true}));
  // Puts another backend in use before the local one goes out of scope.
  FreshProgram();
}

TEST(HeadlessBackend, StopsWithStatusThreePastTheScript) {
  HeadlessBackend& backend = FreshProgram();
  backend.StopAfter(100, 0);
  testing::internal::CaptureStderr();
  // Ends at 10 + 90 = 100, which the limit still allows; the next Delay would have to reach 110.
  Delay(90);
  EXPECT_THROW(
      {
        try {
          Delay(0);
        } catch (const ProgramExit& exit) {
          EXPECT_EQ(exit.status, 3);
          // Thrown again so that EXPECT_THROW sees it; it is caught here only to read the status.
          throw;
        }
      },
      ProgramExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "script ended at 0 ms\n");
  EXPECT_EQ(backend.NowMs(), 100u);
}

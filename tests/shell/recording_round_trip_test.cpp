// Whole sessions recorded at the keyboard's door and replayed by vexa-replay:
// every known run, played once more through a recorder, gives a recording
// whose replay has the same trace, console and vexa.dat as the run itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "recording/recorder.h"
#include "recording/script/script_reader.h"
#include "shell/program.h"
#include "support/fresh_program.h"
#include "support/replay_run.h"
#include "support/scratch_directory.h"

namespace {

std::string Fixture(const std::string& name) {
  return ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/" + name);
}

class RecordedRun : public testing::TestWithParam<std::string> {
 protected:
  // The script played in this process as if live, through a recorder.
  std::string Record(const std::string& script) {
    std::istringstream in(script);
    ReplayScript parsed;
    std::string error;
    EXPECT_TRUE(ParseScript(in, parsed, error)) << error;
    HeadlessBackend& live = FreshProgram();
    // The hook and the graphics device are globals that an earlier test in this process may have
    // left set, and RunProgram has to start without them.
    RemoveKeyHook();
    graph = GraphicsDevice{};
    live.Schedule(parsed.events);
    {
      // The inner block destroys the recorder before recording.vexa is read back, since bytes
      // still in a stdio buffer are not in the file yet.
      Recorder recorder(live, std::fopen("recording.vexa", "wb"), "recording.vexa");
      UseBackend(recorder);
      testing::internal::CaptureStdout();
      EXPECT_EQ(RunProgram(&recorder), 0);
      testing::internal::GetCapturedStdout();
    }
    return ReadWholeFile("recording.vexa");
  }

  ScratchDirectory directory;
};

TEST_P(RecordedRun, ReplaysAsTheRunItself) {
  const std::string recording = Record(Fixture(GetParam() + ".txt"));
  const ReplayRun run = RunReplay(recording);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console, Fixture(GetParam() + ".console.txt"));
  EXPECT_EQ(run.ReadFile("vexa.dat"), Fixture(GetParam() + ".vexa.dat"));
  std::istringstream expected(Fixture(GetParam() + ".trace.jsonl"));
  std::size_t lineNumber = 0;
  // lineNumber counts the expected lines already matched, so the size check after the loop catches
  // a trace that runs on too long.
  for (std::string want; std::getline(expected, want); ++lineNumber) {
    ASSERT_LT(lineNumber, run.trace.size()) << "the trace ends early";
    ASSERT_EQ(TraceDifference(want, run.trace[lineNumber]), "") << "trace line " << lineNumber + 1;
  }
  EXPECT_EQ(run.trace.size(), lineNumber);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RecordedRun,
                         testing::Values("golden/first-level", "golden/menu-tour", "pinned/hunted",
                                         "pinned/deliveries"),
                         [](const testing::TestParamInfo<std::string>& param) {
                           // gtest allows only letters, digits and underscores here and wants each
                           // name once: "golden/first-level" becomes "firstlevel".
                           std::string name = param.param.substr(param.param.find('/') + 1);
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace

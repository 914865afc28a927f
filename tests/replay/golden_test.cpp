// Whole scripted runs against outputs worked out independently: exit status,
// console, the saved high scores and the trace of every frame.
#include <gtest/gtest.h>

#include <sstream>

#include "support/replay_run.h"

namespace {

std::string Fixture(const std::string& name) {
  return ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/golden/" + name);
}

class GoldenRun : public testing::TestWithParam<std::string> {};

TEST_P(GoldenRun, MatchesEveryOutput) {
  const std::string name = GetParam();
  const ReplayRun run = RunReplay(Fixture(name + ".txt"));

  EXPECT_EQ(run.status, std::stoi(Fixture(name + ".exit")));
  EXPECT_EQ(run.console, Fixture(name + ".console.txt"));
  EXPECT_EQ(run.ReadFile("vexa.dat"), Fixture(name + ".vexa.dat"));

  std::istringstream expected(Fixture(name + ".trace.jsonl"));
  std::size_t lineNumber = 0;
  for (std::string want; std::getline(expected, want); ++lineNumber) {
    ASSERT_LT(lineNumber, run.trace.size()) << "the trace ends early";
    const std::string difference = TraceDifference(want, run.trace[lineNumber]);
    ASSERT_EQ(difference, "") << "trace line " << lineNumber + 1 << "\nexpected: " << want
                              << "\nactual:   " << run.trace[lineNumber];
  }
  EXPECT_EQ(run.trace.size(), lineNumber) << "the trace goes on too long";
}

INSTANTIATE_TEST_SUITE_P(Replay, GoldenRun, testing::Values("first-level", "menu-tour"));

}  // namespace

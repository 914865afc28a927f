// The game in English plays exactly as in Slovak: every golden and pinned
// run and every recorded session gives the same trace and the same vexa.dat,
// and only the console's words change.
#include <gtest/gtest.h>

#include "support/replay_run.h"

namespace {

constexpr const char* englishConsole =
    "VEXA v 0.53\n"
    "file vexa.dat does not exist, making a new one....\n"
    "file written....\n"
    "file written....\n";

struct KnownScript {
  const char* name;    // under the fixtures, without its suffix
  const char* script;  // the suffix of the script
  bool traced;         // whether a trace is checked in beside it
};

void PrintTo(const KnownScript& known, std::ostream* out) {
  *out << known.name;
}

class EnglishRun : public testing::TestWithParam<KnownScript> {
 protected:
  std::string Fixture(const std::string& suffix) const {
    return ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/" + GetParam().name + suffix);
  }
};

TEST_P(EnglishRun, KeepsTheTraceAndTheTable) {
  const ReplayRun run = RunReplay(Fixture(GetParam().script), {}, InEnglish());

  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console, englishConsole);
  EXPECT_EQ(run.ReadFile("vexa.dat"), Fixture(".vexa.dat"));
  if (!GetParam().traced) return;
  EXPECT_EQ(WholeTraceDifference(Fixture(".trace.jsonl"), run.trace), "");
}

INSTANTIATE_TEST_SUITE_P(Replay, EnglishRun,
                         testing::Values(KnownScript{"golden/first-level", ".txt", true},
                                         KnownScript{"golden/menu-tour", ".txt", true},
                                         KnownScript{"pinned/hunted", ".txt", true},
                                         KnownScript{"pinned/deliveries", ".txt", true},
                                         KnownScript{"recordings/window", ".vexa", false},
                                         KnownScript{"recordings/page", ".vexa", false}),
                         [](const testing::TestParamInfo<KnownScript>& param) {
                           std::string name = param.param.name;
                           name = name.substr(name.find('/') + 1);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

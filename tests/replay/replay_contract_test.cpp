// The runner's own contract: rejected scripts, the stop past the script's end,
// the trace's first lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/host.h"
#include "support/replay_run.h"

TEST(ReplayContract, MalformedScriptTouchesNothing) {
  const ReplayRun run = RunReplay("10 down Enter\n20 down Nope\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.console, "");
  EXPECT_NE(run.errors.find("line 2"), std::string::npos) << run.errors;
  struct stat info {};
  EXPECT_NE(stat((run.directory + "/vexa.dat").c_str(), &info), 0);
}

TEST(ReplayContract, HelpSaysEveryOptionAndAWrongCommandLineIsUsage) {
  ReplayOptions help;
  help.arguments = {"--help"};
  const ReplayRun told = RunReplay("", {}, help);
  EXPECT_EQ(told.status, 0);
  for (const char* option : {"--trace", "--shots", "--verify", "--json", "SCRIPT"}) {
    EXPECT_NE(told.console.find(option), std::string::npos) << option;
  }
  // An option given twice takes the last.
  ReplayOptions twice;
  twice.arguments = {"--trace", "first.jsonl", "--trace", "trace.jsonl"};
  const ReplayRun last = RunReplay(leaveAtOnce, {}, twice);
  EXPECT_EQ(last.status, 0) << last.errors;
  EXPECT_FALSE(last.trace.empty());
  EXPECT_EQ(last.ReadFile("first.jsonl"), "");
  struct Case {
    std::vector<std::string> arguments;
    const char* said;
  };
  for (const Case& c : {Case{{"--trace"}, "--trace"},
                        {{"--verify", "--trace", "trace.jsonl"}, "excludes"},
                        {{"--json"}, "--json requires --verify"},
                        {{"--frames"}, "--frames"},
                        {{"script.txt"}, "script.txt"}}) {
    ReplayOptions options;
    options.arguments = c.arguments;
    const ReplayRun run = RunReplay("", {}, options);
    EXPECT_EQ(run.status, 2) << c.said;
    EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("usage: vexa-replay"), std::string::npos) << run.errors;
    EXPECT_EQ(run.console, "");
  }
}

TEST(ReplayContract, UnreadableScriptTouchesNothing) {
  const ReplayRun run = RunReplay("", [](const std::string& directory) {
    std::filesystem::remove(directory + "/script.txt");
    std::filesystem::create_directory(directory + "/script.txt");
  });
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.console, "");
  EXPECT_FALSE(std::filesystem::exists(run.directory + "/vexa.dat"));
}

TEST(ReplayContract, StopsWithThreeWhenTheScriptHasLongEnded) {
  // Nothing leaves the menu: the run stops 600000 ms after the last line.
  const ReplayRun run = RunReplay("1000 down Down\n1030 up Down\n");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.errors, "script ended at 1030 ms\n");
  EXPECT_EQ(run.console,
            "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....");
  EXPECT_EQ(run.ReadFile("vexa.dat").size(), 390u);  // as created, never saved again
  ASSERT_FALSE(run.trace.empty());
  const std::string& last = run.trace.back();
  const long lastTime = std::stol(last.substr(5));
  EXPECT_LE(lastTime, 601030);
  EXPECT_GT(lastTime + 30, 601030);  // one more menu pass would pass the limit
}

TEST(ReplayContract, MenuPassesEveryThirtyMillisecondsFromTheStart) {
  const ReplayRun run = RunReplay("100 down Esc\n130 up Esc\n300 down Enter\n330 up Enter\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_GE(run.trace.size(), 3u);
  EXPECT_EQ(run.trace[0].substr(0, 22), "{\"t\":30,\"mode\":\"menu\",");
  EXPECT_EQ(run.trace[1].substr(0, 7), "{\"t\":60");
  EXPECT_EQ(run.trace[2].substr(0, 7), "{\"t\":90");
}

namespace {

// The menu until a minute has passed: a trace far beyond one write buffer.
constexpr const char* leaveAfterAMinute =
    "60000 down Up\n60030 up Up\n60100 down Esc\n60130 up Esc\n60300 down Enter\n60330 up Enter\n";

constexpr const char* created =
    "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....";

}  // namespace

TEST(ReplayContract, OutputThatCannotBeWrittenEndsWithFour) {
  // A trace or shot that fails stops the run there, as a run past its
  // script stops: console and vexa.dat as they stand.
  const std::string full = AlwaysFullDevice();
  struct OutputCase {
    const char* label;
    const char* script;
    std::vector<std::string> arguments;
    std::string errors;
    std::string console;
  };
  const OutputCase cases[] = {
      {"trace on a full device, found at the first full buffer",
       leaveAfterAMinute,
       {"--trace", full},
       "cannot write " + full + ": No space left on device\n",
       created},
      {"trace on a full device, found at its close",
       leaveAtOnce,
       {"--trace", full},
       "cannot write " + full + ": No space left on device\n",
       std::string(created) + "\nsubor vytvoreny....\n"},
  };
  for (const OutputCase& c : cases) {
    if (full.empty() && c.errors.find(": No space left") != std::string::npos) continue;
    SCOPED_TRACE(c.label);
    ReplayOptions options;
    options.arguments = c.arguments;
    const ReplayRun run = RunReplay(c.script, {}, options);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.console, c.console);
    EXPECT_EQ(std::filesystem::exists(run.directory + "/vexa.dat"), !c.console.empty());
  }
  if (full.empty()) GTEST_SKIP() << "this host has no device that is always full";
}

TEST(ReplayContract, OutputsWithNowhereToGoAreRefusedWithTwo) {
  // An empty name, a missing folder, a file for a folder: the run is
  // refused before the start-up with one line, nothing touched. Without the
  // check an empty name would mean no trace, or shots at the root.
  struct OutputCase {
    const char* label;
    std::vector<std::string> arguments;
    std::string errors;
  };
  const OutputCase cases[] = {
      {"empty trace", {"--trace", ""}, "--trace: an empty name is no file\n"},
      {"empty shots", {"--shots", ""}, "--shots: an empty name is no folder\n"},
      {"trace in a missing folder",
       {"--trace", "missing/trace.jsonl"},
       "cannot write missing/trace.jsonl: No such file or directory\n"},
      {"shots in a missing folder",
       {"--shots", "missing"},
       "cannot write in missing: No such file or directory\n"},
      {"shots in a file",
       {"--shots", "script.txt"},
       "cannot write in script.txt: " + std::string(std::strerror(ENOTDIR)) + "\n"},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.label);
    ReplayOptions options;
    options.arguments = c.arguments;
    const ReplayRun run = RunReplay(std::string("100 shot menu\n") + leaveAtOnce, {}, options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(run.Names(), (std::vector<std::string>{"console.txt", "errors.txt", "script.txt"}));
  }
}

// The confined child of a check, seen from inside: its directory holds
// only the recording and is gone after, its limits are as set, it reaches
// no network and cannot fork, and a child that runs on or writes without
// end is stopped.
#include "tools/hall/confined_run.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// Each test runs a small script or program through RunConfined and judges the confinement by what
// comes back: how the run ended, its exit status and its output. Shell wraps the common case, a
// /bin/sh script beside a one-line recording named run.vexa. Most tests check the end before the
// output, because output from a run that never started or was stopped would prove nothing.
ConfinedResult Shell(const std::string& script, const ConfinedLimits& limits = {}) {
  return RunConfined({"/bin/sh", {"-c", script}, "run.vexa", "0 table none\n"}, limits);
}

TEST(ConfinedRun, WorksInAFreshDirectoryHoldingOnlyTheRecordingAndRemovedAfter) {
  // The two globs list hidden and plain names alike, so a stray file would show in the first line.
  // Only shell builtins are used, as the child cannot start another process.
  const ConfinedResult run = Shell("echo .* *; read -r line < run.vexa; echo \"$line\"; pwd");
  ASSERT_EQ(run.end, ConfinedResult::End::exited) << run.problem;
  EXPECT_EQ(run.status, 0);
  const std::string expectedStart = ". .. run.vexa\n0 table none\n";
  ASSERT_TRUE(run.output.starts_with(expectedStart)) << run.output;
  // What follows the expected start is pwd's line; the 1 taken off is its newline.
  const std::string directory =
      run.output.substr(expectedStart.size(), run.output.size() - expectedStart.size() - 1);
  EXPECT_TRUE(directory.find("vexa-hall-") != std::string::npos) << directory;
  EXPECT_FALSE(std::filesystem::exists(directory)) << directory;
}

TEST(ConfinedRun, RunsUnderItsLimits) {
  ConfinedLimits limits;
  // 7 and 19 are unlikely as inherited values, so finding them shows that the limits passed in
  // were applied.
  limits.cpuSeconds = 7;
  limits.openFiles = 19;
  // The shell opens the file itself, so "self" is the confined process; cat would need a fork.
  const ConfinedResult run =
      Shell("while read -r line; do echo \"$line\"; done < /proc/self/limits", limits);
  ASSERT_EQ(run.end, ConfinedResult::End::exited) << run.problem;
  // The name, then the soft and the hard limit.
  const struct {
    const char* line;
    bool sanitizerLeavesIt;
  } cases[] = {
      {"Max cpu time 7 7 seconds", false},
      {"Max file size 16777216 16777216 bytes", false},
      {"Max processes 0 0 processes", false},
      {"Max open files 19 19 files", false},
      {"Max core file size 0 0 bytes", false},
      {"Max address space 536870912 536870912 bytes", true},
  };
  std::string squeezed;
  // Runs of spaces shrink to one, so the kernel's padded columns match the cases whatever their
  // width.
  for (const char c : run.output) {
    if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
  }
  for (const auto& limit : cases) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves far more address space than 512 MiB for its shadow memory.
    if (limit.sanitizerLeavesIt) continue;
#endif
    EXPECT_NE(squeezed.find(limit.line), std::string::npos) << limit.line << "\n" << squeezed;
  }
}

TEST(ConfinedRun, CannotReachTheNetwork) {
  // A server of the test's own on the loopback, which the child must not reach.
  const int server = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 1), 0);
  // The port was bound as 0, so the kernel chose a free one; this reads it back for the script.
  ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string port = std::to_string(ntohs(address.sin_port));

  const char* script =
      "import socket, sys\n"
      "try:\n"
      "    socket.create_connection(('127.0.0.1', int(sys.argv[1])), timeout=5)\n"
      "    print('reached')\n"
      "except OSError:\n"
      "    print('unreached')\n"
      "socket.socket(socket.AF_UNIX).close()\n"
      "print('local socket')\n";
  const ConfinedResult python =
      RunConfined({"/usr/bin/python3", {"-c", script, port}, "run.vexa", ""}, {});
  close(server);
  ASSERT_EQ(python.end, ConfinedResult::End::exited) << python.problem;
  EXPECT_EQ(python.output, "unreached\nlocal socket\n");
}

TEST(ConfinedRun, CannotFork) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a sanitizer build's child may fork: its leak check at the end needs to";
#endif
  // A command not built in needs a process of its own: even root's.
  const ConfinedResult fork = Shell("/bin/true && echo forked");
  ASSERT_EQ(fork.end, ConfinedResult::End::exited) << fork.problem;
  EXPECT_NE(fork.status, 0);
  EXPECT_EQ(fork.output, "");
}

TEST(ConfinedRun, IsStoppedPastItsTimeOrOutput) {
  ConfinedLimits shortWall;
  shortWall.wall = std::chrono::milliseconds(200);
  EXPECT_EQ(Shell("while :; do :; done", shortWall).end, ConfinedResult::End::overTime);

  ConfinedLimits littleCpu;
  // The kernel ends this one by a signal once a second of CPU time is used, hence signalled and
  // not overTime.
  littleCpu.cpuSeconds = 1;
  EXPECT_EQ(Shell("while :; do :; done", littleCpu).end, ConfinedResult::End::signalled);

  ConfinedLimits littleOutput;
  littleOutput.outputBytes = 100000;
  const ConfinedResult chatty = Shell("while :; do echo pearls pearls pearls; done", littleOutput);
  EXPECT_EQ(chatty.end, ConfinedResult::End::overOutput);
  // The output may pass its limit by up to 65536 bytes, here 165536 in all.
  EXPECT_LE(chatty.output.size(), littleOutput.outputBytes + 65536);
}

TEST(ConfinedRun, SaysWhyAProgramDidNotStart) {
  const ConfinedResult run = RunConfined({"/nonexistent/vexa-replay", {}, "run.vexa", ""}, {});
  EXPECT_EQ(run.end, ConfinedResult::End::notStarted);
  EXPECT_EQ(run.problem, "cannot run /nonexistent/vexa-replay");
}

}  // namespace

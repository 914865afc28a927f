// Loading vexa.dat when the system calls fail, as a disk or a file system
// would make them: faults injected in a forked child by a system call filter.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "score_file_fixture.h"
#include "scores/highscore_file.h"
#include "support/posix/syscall_faults.h"

namespace {

using LoadTest = ScoreFileTest;

TEST_F(LoadTest, FileThatFailsToOpenOrReadIsReportedNeverReplaced) {
  if (!CanFailSystemCalls()) GTEST_SKIP() << "no system call filters here";
  // An I/O error in the existence test's close, or in the load's read.
  struct FaultCase {
    const char* label;
    long call;
    int error;
  };
  const FaultCase cases[] = {
      {"close", SYS_close, EIO}, {"read", SYS_read, EIO}, {"open", SYS_openat, EMFILE}};
  const Bytes file = FileOf([](int k) { return Record(3, "old", static_cast<std::uint16_t>(k)); });
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.label);
    WriteFile("vexa.dat", file);
    std::string console;
    const int status = ExitStatusInChild(
        [&] {
          if (!FailSystemCall(c.call, c.error)) ::_exit(125);
          LoadHighScores();
        },
        console);
    EXPECT_EQ(status, c.error);
    EXPECT_EQ(console, "Runtime error " + std::to_string(c.error) + " at LoadHighScores.\n");
    EXPECT_EQ(ReadFile("vexa.dat"), file);
    EXPECT_EQ(Listing(), std::vector<std::string>{"vexa.dat"});
  }
}

}  // namespace

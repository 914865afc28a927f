// Saves that meet a file size limit: the write fails part way, as on a full
// disk, and the old file stays whole.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "score_file_fixture.h"
#include "scores/highscore_file.h"

namespace {

using SaveTest = ScoreFileTest;

TEST_F(SaveTest, WriteThatStopsPartWayKeepsTheOldFile) {
  // A file size limit makes the temporary file's writes fail, as a full disk would, on
  // a record's boundary or inside it; it stays above the length of the report, which
  // goes to a file while captured.
  struct LimitCase {
    rlim_t limit;
    int status;
  };
  const LimitCase cases[] = {{91, 27}, {100, 27}, {52, 27}, {60, 27}};
  const Bytes old = FileOf([](int k) { return Record(2, "ok", static_cast<std::uint16_t>(k)); });
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previousLimit{};
  ::getrlimit(RLIMIT_FSIZE, &previousLimit);
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.limit);
    WriteFile("vexa.dat", old);
    testing::internal::CaptureStdout();
    rlimit limit = previousLimit;
    limit.rlim_cur = c.limit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int status = ExitStatusOf(SaveHighScores);
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Runtime error " + std::to_string(c.status) + " at SaveHighScores.\n");
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(ReadFile("vexa.dat"), old);
    EXPECT_EQ(Listing(), savedFiles);
  }
  std::signal(SIGXFSZ, previousHandler);
}

}  // namespace

// The recorder meeting a file size limit, as on a disk that fills: the
// recording keeps only whole lines, every one that fitted, and reads back
// as the session up to there.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>

#include "pass_steps.h"
#include "recording/recorder.h"
#include "recording/script/script_reader.h"
#include "support/child_process.h"
#include "support/fresh_program.h"
#include "support/replay_run.h"
#include "support/scratch_directory.h"

namespace {

struct Recording {
  std::string text;
  std::string errors;
};

// Records a few passes of keys in a child whose files may grow to limit
// bytes; its standard error goes through a pipe, which no limit cuts.
Recording RecordWithin(rlim_t limit) {
  int pipeEnds[2];
  EXPECT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ForkRunning([&] {
    ::close(pipeEnds[0]);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &size);
    FreshProgram();
    LiveWindow live;
    live.duringPass = {{0, [] { KeyEvent(0x1C, "\r"); }},
                       {1, [] { KeyEvent(0x9C, ""); }},
                       {2, [] { KeyEvent(0x1E, "a"); }},
                       {3, [] { KeyEvent(0x9E, ""); }}};
    Recorder recorder(live, std::fopen("recording.vexa", "wb"), "recording.vexa");
    UseBackend(recorder);
    recorder.StartFrom({});
    for (int pass = 0; pass < 5; ++pass) Delay(5);
  });
  ::close(pipeEnds[1]);
  Recording recording;
  char piece[256];
  for (ssize_t got; (got = ::read(pipeEnds[0], piece, sizeof piece)) > 0;) {
    recording.errors.append(piece, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  EXPECT_EQ(WaitForChild(child), 0);
  recording.text = ReadWholeFile("recording.vexa");
  return recording;
}

}  // namespace

TEST(Recorder, AFullFileKeepsTheWholeLinesThatFitted) {
  const ScratchDirectory directory;
  const std::string whole = RecordWithin(RLIM_INFINITY).text;
  ASSERT_EQ(whole.substr(whole.find("0 table")),
            "0 table none\n15 down Enter\n30 up Enter\n45 key 0x1e 61  # \"a\"\n60 up 0x1e\n");
  const std::size_t comment = whole.find('\n') + 1;
  const std::size_t tableStart = whole.find("0 table");
  const std::size_t table = whole.find('\n', tableStart) + 1;
  // Inside the comment, at its end, at the heading's end, inside the table,
  // inside an event line, on a line's end.
  for (const std::size_t limit :
       {std::size_t{20}, comment, tableStart, table - 3, table + 5, table + 14}) {
    SCOPED_TRACE(limit);
    const Recording cut = RecordWithin(limit);
    const std::size_t lastBreak = whole.rfind('\n', limit - 1);
    EXPECT_EQ(cut.text, whole.substr(0, lastBreak == std::string::npos ? 0 : lastBreak + 1));
    EXPECT_EQ(cut.errors,
              "vexa: recording.vexa: File too large; the session is recorded no further\n");
    std::istringstream in(cut.text);
    ReplayScript script;
    std::string error;
    EXPECT_TRUE(ParseScript(in, script, error)) << error;
    EXPECT_EQ(script.cutOffLine, 0);
  }
}

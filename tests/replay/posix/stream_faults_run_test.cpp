// Whole runs whose console or files the system refuses: a full device, a
// broken pipe, closed streams, a file size limit. Each is a file failure
// reported with its number, never a signal, and the old vexa.dat stays whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/host.h"
#include "support/replay_run.h"

namespace {

void LayOut(const std::string& directory, const std::string& bytes) {
  WriteWholeFile(directory + "/vexa.dat", bytes);
}

// Far more than a quit from the menu takes; a run that hangs fails instead.
constexpr std::chrono::seconds runLimit{20};

const std::vector<std::string> withoutAFile{"console.txt", "errors.txt", "script.txt",
                                            "trace.jsonl"};
// With a table there, the save was begun: its lock is made.
const std::vector<std::string> withAFile{"console.txt", "errors.txt", "script.txt",
                                         "trace.jsonl", "vexa.dat",   "vexa.dat.lock"};

void RedirectOutput(const char* path) {
  const int fd = ::open(path, O_WRONLY);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
}

// Standard output into a pipe whose reading end is already closed.
void BreakOutput() {
  int ends[2];
  if (::pipe(ends) != 0) ::_exit(126);
  ::close(ends[0]);
  ::dup2(ends[1], STDOUT_FILENO);
  ::close(ends[1]);
}

}  // namespace

TEST(HighScoreFileRun, ConsoleThatCannotTakeTheNoticesIsAFileFailure) {
  // Standard output on a full device, into a pipe nobody reads, or closed:
  // the notice fails and the run ends with its error number, never by a
  // signal; vexa.dat is whole (written before the notice at the end) or not
  // made at all (its creation notice comes first).
  // The game in its window leaves a closed console's lines out and goes on,
  // as one started from a menu entry should.
  struct ConsoleCase {
    const char* label;
    std::function<void()> inChild;
    int status;
    bool gameGoesOn;
  };
  const ConsoleCase consoles[] = {
      {"full device", [] { RedirectOutput("/dev/full"); }, ENOSPC, false},
      {"broken pipe", BreakOutput, EPIPE, false},
      {"closed", [] { ::close(STDOUT_FILENO); }, EBADF, true},
      // The script then takes the first free number and the trace the next:
      // neither may become the console.
      {"closed with the input",
       [] {
         ::close(STDIN_FILENO);
         ::close(STDOUT_FILENO);
       },
       EBADF, true},
  };
  for (const ConsoleCase& c : consoles) {
    SCOPED_TRACE(c.label);
    for (const bool fileThere : {false, true}) {
      ReplayOptions options;
      options.inChild = c.inChild;
      options.limit = runLimit;
      const ReplayRun run = RunReplay(
          leaveAtOnce,
          [&](const std::string& directory) {
            if (fileThere) LayOut(directory, DefaultTable());
          },
          options);
      EXPECT_EQ(run.status, c.status) << (fileThere ? "at the save" : "at the load");
      EXPECT_EQ(run.ReadFile("vexa.dat"), fileThere ? DefaultTable() : "");
      EXPECT_EQ(run.Names(), fileThere ? withAFile : withoutAFile);
      // No file took the console's place.
      EXPECT_EQ(run.ReadFile("trace.jsonl").find("VEXA"), std::string::npos);
    }
    if (c.gameGoesOn) continue;
    // The game in its window fails the same way, before it opens the window.
    const std::string directory = MakeTemporaryDirectory("vexa-game");
    const int status = RunChild(
        directory, {VEXA_GAME_BINARY},
        [&] {
          ::setenv("SDL_VIDEODRIVER", "dummy", 1);
          c.inChild();
        },
        runLimit);
    EXPECT_EQ(status, c.status) << "vexa";
    EXPECT_FALSE(std::filesystem::exists(directory + "/vexa.dat")) << "vexa";
    std::filesystem::remove_all(directory);
  }
}

TEST(HighScoreFileRun, TheGameLeavesAClosedConsolesLinesOutAndGoesOn) {
  // A playback that ends by itself, writing the console's notices on the
  // way: said once on standard error, then the game runs to its end.
  const std::function<void()> closings[] = {
      [] { ::close(STDOUT_FILENO); },
      [] {
        ::close(STDIN_FILENO);
        ::close(STDOUT_FILENO);
      },
  };
  for (const auto& closing : closings) {
    const std::string directory = MakeTemporaryDirectory("vexa-game");
    WriteWholeFile(directory + "/quit.vexa",
                   "0 table none\n100 down Down\n130 up Down\n500 quit\n");
    const int status = RunChild(
        directory, {VEXA_GAME_BINARY, "--play", "quit.vexa"},
        [&] {
          ::setenv("SDL_VIDEODRIVER", "dummy", 1);
          closing();
        },
        runLimit);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadWholeFile(directory + "/errors.txt"),
              "vexa: the standard output is closed; the console's lines are left out\n");
    std::filesystem::remove_all(directory);
  }
}

TEST(HighScoreFileRun, FileSizeLimitIsAFileFailure) {
  // As under prlimit --fsize: the save's write fails instead of a signal
  // ending the run; the old file stays whole and no temporary is left. A
  // limit inside a record is the same error as one on its boundary.
  struct LimitCase {
    rlim_t limit;
    bool fileThere;
    std::string console;  // after the title line
    int status;
  };
  const LimitCase cases[] = {
      {195, true, "Runtime error 27 at SaveHighScores.\n", EFBIG},
      {200, true, "Runtime error 27 at SaveHighScores.\n", EFBIG},
      {195, false,
       "subor vexa.dat neexistuje, vytvaram novy....\nRuntime error 27 at SaveHighScores.\n",
       EFBIG},
  };
  // Longer than a table, so that a save, which writes 390 bytes, shows.
  const std::string old = DefaultTable() + "trailing bytes";
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.limit);
    ReplayOptions options;
    options.arguments = {};  // the trace would meet the limit first
    options.limit = runLimit;
    options.inChild = [&c] {
      const rlimit limit{c.limit, c.limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const ReplayRun run = RunReplay(
        leaveAtOnce,
        [&](const std::string& directory) {
          if (c.fileThere) LayOut(directory, old);
        },
        options);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.console, "VEXA v 0.53\n" + c.console);
    EXPECT_EQ(run.ReadFile("vexa.dat"), c.fileThere ? old : "");
    std::vector<std::string> names{"console.txt", "errors.txt", "script.txt"};
    if (c.fileThere) names.push_back("vexa.dat");
    names.push_back("vexa.dat.lock");  // taken by every save, failed or not
    EXPECT_EQ(run.Names(), names);
  }
}

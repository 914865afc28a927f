// Saves under faults: a file system without unnamed files, leftovers of runs
// that died, saves killed at random moments, and a lock that is no file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "score_file_fixture.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"
#include "support/posix/syscall_faults.h"

namespace {

// Refuses the save's unnamed temporary file as the file system would.
bool RefuseUnnamedFiles(int error) {
  return FailSystemCall(SYS_openat, error, 2, O_TMPFILE);
}

// Every score of the table set to generation: a file mixing two saves shows.
void SetGeneration(int generation) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    for (int rank = 1; rank <= 10; ++rank) {
      HighScoreEntry& entry = highScores.entries[difficulty][rank];
      entry.SetName("gen");
      entry.SetScore(static_cast<std::int16_t>(generation));
    }
  }
}

Bytes GenerationFile(int generation) {
  return FileOf(
      [generation](int) { return Record(3, "gen", static_cast<std::uint16_t>(generation)); });
}

// A process number that no process has now: a child's, once it has ended.
pid_t DeadProcessNumber() {
  const pid_t child = ForkRunning([] {});
  WaitForChild(child);
  return child;
}

class SaveFaultsTest : public ScoreFileTest {
 protected:
  // Kills a child that saves one generation after another at random moments:
  // vexa.dat is always one whole save, and whatever a killed save left is gone
  // after the next one.
  void KillSavesAtRandom(bool unnamedRefused, int kills, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    for (int kill = 0; kill < kills; ++kill) {
      const pid_t child = ForkRunning([unnamedRefused] {
        if (unnamedRefused && !RefuseUnnamedFiles(EOPNOTSUPP)) ::_exit(125);
        // The save that always writes; its notices go nowhere.
        if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(124);
        LoadHighScores();
        for (int generation = 1;; ++generation) {
          SetGeneration(generation);
          SaveHighScores();
        }
      });
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
      ::kill(child, SIGKILL);
      ASSERT_EQ(WaitForChild(child), 128 + SIGKILL) << "the saving child ended on its own";
      const Bytes file = ReadFile("vexa.dat");
      ASSERT_EQ(file.size(), 390u) << "kill " << kill;
      EXPECT_EQ(file, GenerationFile(file[11] | file[12] << 8)) << "kill " << kill;
    }
  }
};

TEST_F(SaveFaultsTest, WithoutUnnamedFilesTheSaveUsesANamedTemporary) {
  if (!CanFailSystemCalls()) GTEST_SKIP() << "no system call filters here";
  // How kernels and file systems without O_TMPFILE answer it; any other
  // failure is the save's own.
  struct RefusalCase {
    int error;
    int status;
  };
  const RefusalCase cases[] = {{EOPNOTSUPP, 0}, {EISDIR, 0}, {EINVAL, 0}, {EACCES, EACCES}};
  const Bytes old = GenerationFile(1);
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.error);
    WriteFile("vexa.dat", old);
    std::string console;
    const int status = ExitStatusInChild(
        [&] {
          if (!RefuseUnnamedFiles(c.error)) ::_exit(125);
          LoadHighScores();
          SetGeneration(2);
          SaveHighScores();
        },
        console);
    EXPECT_EQ(status, c.status);
    if (c.status == 0) {
      EXPECT_EQ(console, "subor vytvoreny....");
      EXPECT_EQ(ReadFile("vexa.dat"), GenerationFile(2));
    } else {
      EXPECT_EQ(console, "Runtime error " + std::to_string(c.status) + " at SaveHighScores.\n");
      EXPECT_EQ(ReadFile("vexa.dat"), old);
    }
    EXPECT_EQ(Listing(), savedFiles);
  }
}

TEST_F(SaveFaultsTest, NextSaveSweepsAwayTheTemporariesOfDeadRuns) {
  const std::string dead = std::to_string(DeadProcessNumber());
  const std::string alive = std::to_string(::getpid());
  struct LeftoverCase {
    std::string name;
    bool swept;
  };
  const LeftoverCase cases[] = {
      {"vexa.dat.tmp-" + dead + "-0", true},
      {"vexa.dat.tmp-" + dead + "-17", true},
      {"vexa.dat.tmp-" + alive + "-3", false},
      {"vexa.dat.tmp-1-0", false},
      {"vexa.dat.tmp-" + dead, false},
      {"vexa.dat.tmp-" + dead + "-", false},
      {"vexa.dat.tmp-" + dead + "-0x", false},
      {"vexa.dat.tmp--" + dead + "-0", false},
      {"vexa.dat.tmp-99999999999999999999-0", false},
      {"other.dat.tmp-" + dead + "-0", false},
      {"vexa.dat.tmp-x" + dead + "-0", false},
  };
  std::vector<std::string> kept = savedFiles;
  for (const LeftoverCase& c : cases) {
    WriteFile(c.name, {1, 2, 3});
    if (!c.swept) kept.push_back(c.name);
  }
  std::sort(kept.begin(), kept.end());
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitStatusOf(SaveHighScores), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
  EXPECT_EQ(Listing(), kept);
}

TEST_F(SaveFaultsTest, SaveKilledAtRandomMomentsLeavesAWholeFileAndNoLitter) {
  const bool filters = CanFailSystemCalls();
  WriteFile("vexa.dat", GenerationFile(0));
  for (const bool unnamedRefused : {false, true}) {
    if (unnamedRefused && !filters) continue;
    SCOPED_TRACE(unnamedRefused ? "named temporaries" : "unnamed temporaries");
    KillSavesAtRandom(unnamedRefused, 10, unnamedRefused ? 7 : 8);
    SetGeneration(0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitStatusOf(SaveHighScores), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Listing(), savedFiles);
  }
  if (!filters) GTEST_SKIP() << "no system call filters here: named temporaries not tried";
}

// Whatever else is named vexa.dat.lock is no lock to take: the save is
// refused for it and the table left whole.
TEST_F(SaveFaultsTest, LockThatIsNoFileIsAReportedError) {
  struct LockCase {
    const char* label;
    std::function<void()> make;
    int error;
  };
  const LockCase cases[] = {
      {"directory", [] { std::filesystem::create_directory("vexa.dat.lock"); }, EISDIR},
      {"fifo", [] { ::mkfifo("vexa.dat.lock", 0644); }, EINVAL},
      {"link", [] { std::filesystem::create_symlink("elsewhere", "vexa.dat.lock"); }, ELOOP},
  };
  const Bytes old = GenerationFile(7);
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all("vexa.dat.lock");
    WriteFile("vexa.dat", old);
    c.make();
    SetGeneration(8);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitStatusOf(SaveHighScores), c.error);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Runtime error " + std::to_string(c.error) + " at SaveHighScores.\n");
    EXPECT_EQ(ReadFile("vexa.dat"), old);
    EXPECT_FALSE(std::filesystem::exists("elsewhere"));
  }
}

}  // namespace

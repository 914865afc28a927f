// Copies of the program in one directory saving at the same moment take
// turns: every name that ranks is in vexa.dat after every round, also when
// one copy's save is slowed in the middle.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/host.h"
#include "support/replay_run.h"

namespace {

constexpr int difficulties = 3;
constexpr int ranks = 10;
// Far more than a round takes, even with every copy's save in turn.
constexpr std::chrono::seconds roundLimit{60};

// The difficulty chosen in the menu (LAHKA, NORMALNA, TAZKA by index), a
// game quit from the pause box, the name typed, and out through KONIEC.
std::string TakeName(const std::string& name, int difficulty) {
  const char* step[] = {"Left", nullptr, "Right"};
  std::string script = "100 down Down\n130 up Down\n";
  if (step[difficulty] != nullptr) {
    script += std::string("200 down ") + step[difficulty] + "\n230 up " + step[difficulty] + "\n";
  }
  return script +
         "300 down Up\n330 up Up\n1000 down Enter\n1030 up Enter\n1500 down Esc\n1550 up Esc\n"
         "1700 down Enter\n1750 up Enter\n2000 type " +
         name +
         "\n4000 down Enter\n4050 up Enter\n4500 down Down\n4900 up Down\n5100 down Enter\n"
         "5150 up Enter\n";
}

// One difficulty's ten names as saved.
std::vector<std::string> NamesOf(const std::string& file, int difficulty) {
  std::vector<std::string> names;
  for (int rank = 0; rank < ranks && file.size() == 390; ++rank) {
    const std::string record = file.substr(static_cast<std::size_t>(13 * (10 * difficulty + rank)));
    names.push_back(record.substr(1, static_cast<std::uint8_t>(record[0])));
  }
  return names;
}

// Processes started at once: each is forked and waits until every one of
// them is ready, then runs its program in the directory with its standard
// output going to its own file.
class StartLine {
 public:
  StartLine() { EXPECT_EQ(::pipe(gate), 0); }
  ~StartLine() { Open(); }

  pid_t Add(const std::string& directory, const std::vector<std::string>& argv,
            const std::string& console) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(gate[1]);
      char ch = 0;
      while (::read(gate[0], &ch, 1) > 0) {
      }
      if (::chdir(directory.c_str()) != 0 ||
          std::freopen(console.c_str(), "w", stdout) == nullptr) {
        ::_exit(120);
      }
      std::vector<char*> args;
      for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      ::execvp(args[0], args.data());
      ::_exit(121);
    }
    return pid;
  }

  // Lets them all go.
  void Open() {
    for (int& end : gate) {
      if (end >= 0) ::close(end);
      end = -1;
    }
  }

 private:
  int gate[2] = {-1, -1};
};

struct Copy {
  std::string name;
  int difficulty;
  pid_t pid;
};

// A copy of vexa-replay taking name at difficulty, its script and console
// named after it.
Copy AddCopy(StartLine& line, const std::string& directory, const std::string& name, int difficulty,
             std::vector<std::string> before = {}) {
  WriteWholeFile(directory + "/" + name + ".txt", TakeName(name, difficulty));
  before.push_back(VEXA_REPLAY_BINARY);
  before.push_back(name + ".txt");
  return {name, difficulty, line.Add(directory, before, name + ".console")};
}

// Each copy ended well and saved, and each difficulty holds every one of its
// copies' names that ranks: with equal scores the later save goes above, so
// of more than ten the ten saved last, at the top, each once.
void ExpectEveryNameThatRanks(const std::string& directory, const std::vector<Copy>& copies) {
  for (const Copy& copy : copies) {
    SCOPED_TRACE(copy.name);
    EXPECT_EQ(WaitForChild(copy.pid, roundLimit), 0);
    const std::string console = ReadWholeFile(directory + "/" + copy.name + ".console");
    EXPECT_TRUE(console.ends_with("subor vytvoreny....\n")) << console;
  }
  const std::string file = ReadWholeFile(directory + "/vexa.dat");
  ASSERT_EQ(file.size(), 390u);
  for (int difficulty = 0; difficulty < difficulties; ++difficulty) {
    SCOPED_TRACE("difficulty " + std::to_string(difficulty + 1));
    std::set<std::string> taken;
    for (const Copy& copy : copies) {
      if (copy.difficulty == difficulty) taken.insert(copy.name);
    }
    const std::vector<std::string> saved = NamesOf(file, difficulty);
    const std::size_t ranked = std::min<std::size_t>(taken.size(), ranks);
    const std::set<std::string> top(saved.begin(), saved.begin() + static_cast<long>(ranked));
    EXPECT_EQ(top.size(), ranked) << "a name twice";
    for (const std::string& name : top) EXPECT_EQ(taken.count(name), 1u) << name;
    for (std::size_t rank = ranked; rank < ranks; ++rank) EXPECT_EQ(saved[rank], "pruk");
  }
}

TEST(ManyCopiesRun, CopiesSavingAtOnceKeepEveryNameThatRanks) {
  struct CrowdCase {
    int copies;
    bool tableThere;  // else each copy may find none and make it
    int rounds;
  };
  const CrowdCase cases[] = {{8, true, 3}, {8, false, 3}, {32, true, 3}};
  for (const CrowdCase& c : cases) {
    for (int round = 0; round < c.rounds; ++round) {
      SCOPED_TRACE(std::to_string(c.copies) + (c.tableThere ? " copies, " : " copies, no table, ") +
                   "round " + std::to_string(round));
      const std::string directory = MakeTemporaryDirectory("vexa-crowd");
      if (c.tableThere) WriteWholeFile(directory + "/vexa.dat", DefaultTable());
      std::vector<Copy> copies;
      {
        StartLine line;
        for (int i = 0; i < c.copies; ++i) {
          const std::string name = "C" + std::to_string(10 + i);
          copies.push_back(AddCopy(line, directory, name, i % difficulties));
        }
      }
      ExpectEveryNameThatRanks(directory, copies);
      std::filesystem::remove_all(directory);
    }
  }
}

// Strace holds the first copy in its save's flush for a second, the table
// read again and not yet in place; the second copy saves meanwhile.
TEST(ManyCopiesRun, SaveStartedWhileAnotherFlushesWaitsForIt) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no strace";
  const std::string directory = MakeTemporaryDirectory("vexa-slowed");
  WriteWholeFile(directory + "/vexa.dat", DefaultTable());
  const std::string straced = directory + "/slow.strace";
  std::vector<Copy> copies;
  StartLine slow;
  copies.push_back(AddCopy(slow, directory, "SLOW", 1,
                           {"strace", "-o", straced, "-e", "trace=fsync", "-e",
                            "inject=fsync:delay_enter=1000000:when=1",
                            // The leak checker cannot run under a tracer.
                            "-E", "ASAN_OPTIONS=detect_leaks=0"}));
  slow.Open();
  // Strace writes the call's name when it begins, before the delay.
  const auto deadline = std::chrono::steady_clock::now() + roundLimit;
  while (ReadWholeFile(straced).find("fsync(") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_NE(ReadWholeFile(straced).find("fsync("), std::string::npos) << "never flushed";
  StartLine quick;
  copies.push_back(AddCopy(quick, directory, "QUICK", 1));
  quick.Open();
  ExpectEveryNameThatRanks(directory, copies);
  EXPECT_NE(ReadWholeFile(straced).find("(DELAYED)"), std::string::npos);
  std::filesystem::remove_all(directory);
}

}  // namespace

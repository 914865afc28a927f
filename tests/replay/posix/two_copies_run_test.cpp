// Copies of the program sharing one directory, held at their menus while
// another plays: each saves the names the others stored meanwhile.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/replay_run.h"

namespace {

// A minute in the menu, a game quit from the pause box, the name typed, and
// the way out through KONIEC.
std::string PlayAndTake(const std::string& name) {
  return "60000 down Enter\n60030 up Enter\n60500 down Esc\n60550 up Esc\n"
         "60700 down Enter\n60750 up Enter\n61000 type " +
         name +
         "\n63000 down Enter\n63050 up Enter\n"
         "63500 down Down\n63900 up Down\n64100 down Enter\n64150 up Enter\n";
}

// A minute in the menu, then straight out through KONIEC.
constexpr const char* leaveUnplayed =
    "60000 down Up\n60030 up Up\n60100 down Esc\n60130 up Esc\n60300 down Enter\n60330 up Enter\n";

// One copy whose trace goes into a pipe this test reads: it runs no more than
// a pipe's worth of menu passes ahead of the reading, so it stays in its
// menu, the table loaded and not yet saved, until it is let go.
class HeldCopy {
 public:
  HeldCopy(const std::string& where, const std::string& name, const std::string& script)
      : directory(where), label(name) {
    WriteWholeFile(directory + "/" + label + ".txt", script);
    const std::string fifo = directory + "/" + label + ".trace";
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    pid = ::fork();
    if (pid == 0) {
      if (::chdir(directory.c_str()) != 0) ::_exit(120);
      const std::string console = label + ".console";
      const int out = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0) ::_exit(121);
      const std::string trace = label + ".trace";
      const std::string scriptName = label + ".txt";
      ::execl(VEXA_REPLAY_BINARY, "vexa-replay", "--trace", trace.c_str(), scriptName.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(122);
    }
    traceFd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
  }

  ~HeldCopy() {
    if (traceFd >= 0) ::close(traceFd);
  }

  // The first menu pass has run: the table is loaded.
  bool InItsMenu() {
    char ch = 0;
    while (::read(traceFd, &ch, 1) == 1) {
      if (ch == '\n') return true;
    }
    return false;
  }

  // Lets it run to its end; its exit status.
  int Finish() {
    char chunk[65536];
    while (::read(traceFd, chunk, sizeof chunk) > 0) {
    }
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  std::string Console() const { return ReadWholeFile(directory + "/" + label + ".console"); }

 private:
  std::string directory;
  std::string label;
  pid_t pid = -1;
  int traceFd = -1;
};

// NORMALNA's ten names as saved.
std::vector<std::string> NormalNames(const std::string& file) {
  std::vector<std::string> names;
  for (int k = 10; k < 20 && file.size() >= 390; ++k) {
    const std::string record = file.substr(static_cast<std::size_t>(13 * k), 13);
    names.push_back(record.substr(1, static_cast<std::uint8_t>(record[0])));
  }
  return names;
}

TEST(TwoCopiesRun, EachKeepsTheNamesTheOthersSavedMeanwhile) {
  char pattern[] = "/tmp/vexa-copies-XXXXXX";
  const std::string directory = ::mkdtemp(pattern);
  // ONE loads the table (creating it), then LATE loads it; both wait in
  // their menus while TWO loads, plays and saves.
  HeldCopy one(directory, "one", PlayAndTake("ONE"));
  ASSERT_TRUE(one.InItsMenu());
  HeldCopy late(directory, "late", leaveUnplayed);
  ASSERT_TRUE(late.InItsMenu());
  WriteWholeFile(directory + "/two.txt", PlayAndTake("TWO"));
  const std::string runTwo =
      "cd '" + directory + "' && '" VEXA_REPLAY_BINARY "' two.txt >two.console 2>/dev/null";
  const int two = std::system(runTwo.c_str());
  ASSERT_TRUE(WIFEXITED(two));
  EXPECT_EQ(WEXITSTATUS(two), 0);
  ASSERT_EQ(NormalNames(ReadWholeFile(directory + "/vexa.dat"))[0], "TWO");
  // ONE saves over TWO's file, then LATE, which took no name, over both.
  EXPECT_EQ(one.Finish(), 0);
  EXPECT_EQ(NormalNames(ReadWholeFile(directory + "/vexa.dat"))[0], "ONE");
  EXPECT_EQ(late.Finish(), 0);
  const std::vector<std::string> expected = {"ONE",  "TWO",  "pruk", "pruk", "pruk",
                                             "pruk", "pruk", "pruk", "pruk", "pruk"};
  EXPECT_EQ(NormalNames(ReadWholeFile(directory + "/vexa.dat")), expected);
  // Their notices are the ones a copy alone writes.
  EXPECT_EQ(one.Console(),
            "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....\n"
            "subor vytvoreny....\n");
  EXPECT_EQ(late.Console(), "VEXA v 0.53\nsubor vytvoreny....\n");
  EXPECT_EQ(ReadWholeFile(directory + "/two.console"), "VEXA v 0.53\nsubor vytvoreny....\n");
  std::filesystem::remove_all(directory);
}

}  // namespace

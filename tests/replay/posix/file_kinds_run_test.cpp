// Whatever stands in the place of vexa.dat at start-up: the program ends
// within a second with its report, or loads, and never writes over what is
// there.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "support/replay_run.h"

namespace {

// Long enough for any start-up and quit; a run that waits on the file does not end.
constexpr std::chrono::milliseconds startUpLimit{1000};

// The user the unreadable file is tried as when the tests run as root.
constexpr uid_t plainUser = 65534;

// What a name is, without following a link: its kind, a link's target, a
// file's bytes.
std::string KindOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  if (S_ISLNK(info.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
  if (S_ISFIFO(info.st_mode)) return "fifo";
  if (S_ISSOCK(info.st_mode)) return "socket";
  if (S_ISDIR(info.st_mode)) return "directory";
  if (S_ISREG(info.st_mode)) return "file " + ReadWholeFile(path);
  return "other";
}

void BindSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

struct FileKindCase {
  const char* label;
  std::function<void(const std::string& path)> make;  // lays out vexa.dat
  int status;
  std::string console;  // after the title line
  // The file a link leads to that the save made, the link left standing.
  const char* madeThrough = nullptr;
};

// Runs the start-up and a quit with vexa.dat made by the case.
ReplayRun RunWith(const FileKindCase& c, std::string& before, ReplayOptions options = {}) {
  options.limit = startUpLimit;
  return RunReplay(
      leaveAtOnce,
      [&](const std::string& directory) {
        c.make(directory + "/vexa.dat");
        before = KindOf(directory + "/vexa.dat");
      },
      options);
}

void ExpectOutcome(const FileKindCase& c, const ReplayRun& run, const std::string& before) {
  ASSERT_NE(run.status, outlivedItsLimit) << "the start-up waited on the file";
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.console, "VEXA v 0.53\n" + c.console);
  EXPECT_EQ(KindOf(run.directory + "/vexa.dat"), before);
  if (c.madeThrough != nullptr) {
    EXPECT_EQ(KindOf(run.directory + "/" + c.madeThrough), "file " + DefaultTable());
  }
}

// A FIFO whose writer has put a whole table in: refused for what it is, not
// for what it holds, and nothing taken out of it.
int fifoWriter = -1;

void MakeFifoWithWriter(const std::string& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  fifoWriter = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  const std::string table = DefaultTable();
  ASSERT_EQ(::write(fifoWriter, table.data(), table.size()), 390);
}

std::string DrainFifoWriter() {
  std::string left(1000, '\0');
  const ssize_t got = ::read(fifoWriter, left.data(), left.size());
  ::close(fifoWriter);
  fifoWriter = -1;
  left.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return left;
}

}  // namespace

TEST(FileKindsRun, EachEndsWithItsReportOrLoads) {
  auto link = [](const char* target) {
    return [target](const std::string& path) { std::filesystem::create_symlink(target, path); };
  };
  const std::string created =
      "subor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....\nsubor vytvoreny....\n";
  const FileKindCase cases[] = {
      {"regular file", [](const std::string& path) { WriteWholeFile(path, DefaultTable()); }, 0,
       "subor vytvoreny....\n"},
      {"fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, EINVAL,
       "Runtime error 22 at LoadHighScores.\n"},
      {"fifo with a writer", MakeFifoWithWriter, EINVAL, "Runtime error 22 at LoadHighScores.\n"},
      {"socket", BindSocket, ENXIO, "Runtime error 6 at LoadHighScores.\n"},
      {"link to /dev/null", link("/dev/null"), EINVAL, "Runtime error 22 at LoadHighScores.\n"},
      {"link to /dev/zero", link("/dev/zero"), EINVAL, "Runtime error 22 at LoadHighScores.\n"},
      {"directory", [](const std::string& path) { std::filesystem::create_directory(path); },
       EISDIR, "Runtime error 21 at LoadHighScores.\n"},
      {"link to a directory", link("/"), EISDIR, "Runtime error 21 at LoadHighScores.\n"},
      {"link to itself", link("vexa.dat"), ELOOP, "Runtime error 40 at LoadHighScores.\n"},
      {"dangling link", link("nowhere.dat"), 0, created, "nowhere.dat"},
  };
  for (const FileKindCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string before;
    const ReplayRun run = RunWith(c, before);
    ExpectOutcome(c, run, before);
    if (fifoWriter >= 0) {
      EXPECT_EQ(DrainFifoWriter(), DefaultTable()) << "the load took bytes out of the FIFO";
    }
    if (c.madeThrough == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(run.directory + "/nowhere.dat"));
    }
  }
}

TEST(FileKindsRun, UnreadableFileIsReportedNotReplaced) {
  // Writable but unreadable for the player: counted as missing, it would be
  // written over with the defaults. Root reads anything, so as root the
  // player is a plain user.
  const bool root = ::geteuid() == 0;
  const FileKindCase c{"unreadable",
                       [root](const std::string& path) {
                         WriteWholeFile(path, "\x07scores!" + DefaultTable().substr(8));
                         ::chmod(path.c_str(), 0200);
                         if (!root) return;
                         EXPECT_EQ(::chown(path.c_str(), plainUser, plainUser), 0) << errno;
                         ::chmod(std::filesystem::path(path).parent_path().c_str(), 0777);
                       },
                       EACCES, "Runtime error 13 at LoadHighScores.\n"};
  ReplayOptions options;
  options.inChild = [root] {
    if (root &&
        (::setgroups(0, nullptr) != 0 || ::setgid(plainUser) != 0 || ::setuid(plainUser) != 0)) {
      ::_exit(125);
    }
  };
  std::string before;
  const ReplayRun run = RunWith(c, before, options);
  if (run.status == 125) GTEST_SKIP() << "root here cannot become user " << plainUser;
  ExpectOutcome(c, run, before);
}

TEST(FileKindsRun, ShotsFolderThatKeepsFilesOutIsRefused) {
  // Refused with two before the start-up, not met at the first shot; as
  // root, whom no folder keeps out, the runner is a plain user.
  const bool root = ::geteuid() == 0;
  ReplayOptions options;
  options.arguments = {"--shots", "kept"};
  options.inChild = [root] {
    if (root &&
        (::setgroups(0, nullptr) != 0 || ::setgid(plainUser) != 0 || ::setuid(plainUser) != 0)) {
      ::_exit(125);
    }
  };
  const ReplayRun run = RunReplay(
      std::string("100 shot menu\n") + leaveAtOnce,
      [](const std::string& directory) {
        std::filesystem::create_directory(directory + "/kept");
        ::chmod((directory + "/kept").c_str(), 0555);
        ::chmod(directory.c_str(), 0777);  // the script is the plain user's to read
      },
      options);
  if (run.status == 125) GTEST_SKIP() << "root here cannot become user " << plainUser;
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors, "cannot write in kept: " + std::string(std::strerror(EACCES)) + "\n");
  EXPECT_EQ(run.console, "");
  EXPECT_FALSE(std::filesystem::exists(run.directory + "/vexa.dat"));
}

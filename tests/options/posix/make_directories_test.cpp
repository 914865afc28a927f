// Making the player's data directory on a POSIX host: the modes of the parts
// it makes, and what stands in its way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "options/xdg_directories.h"

namespace {

namespace fs = std::filesystem;

// Calls MakePrivateDirectories below a scratch directory of the test's own and checks the error
// number it returns, the line it writes to err and the modes of what it made. Mode reads those
// modes back from the file system.
class MakeDirectoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() /
              ("vexa-xdg-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
  }
  void TearDown() override {
    // A test may have taken away the write permission, without which the entries inside cannot be
    // removed.
    fs::permissions(scratch, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(scratch);
  }

  static unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so a stray one
    // would fail the comparison.
    return info.st_mode & 07777;
  }

  fs::path scratch;
  std::ostringstream err;
};

TEST_F(MakeDirectoriesTest, MissingPartsAreMadeForThePlayerAlone) {
  // Set outright, because the mode given at creation depends on the umask.
  fs::permissions(scratch, fs::perms(0755));
  const fs::path data = scratch / "share" / "vexa";
  EXPECT_EQ(MakePrivateDirectories(data.string(), err), 0);
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(Mode(scratch / "share"), 0700u);
  EXPECT_EQ(Mode(data), 0700u);
  EXPECT_EQ(Mode(scratch), 0755u);  // what was there stays as it was
  // Once there, nothing changes and nothing is said.
  EXPECT_EQ(MakePrivateDirectories(data.string(), err), 0);
  EXPECT_EQ(err.str(), "");
}

TEST_F(MakeDirectoriesTest, AFileInTheWayIsNamed) {
  std::ofstream(scratch / "share") << "not a directory";
  const struct {
    fs::path directory;
    fs::path named;
  } cases[] = {
      {scratch / "share" / "vexa", scratch / "share"},  // a part above
      {scratch / "share", scratch / "share"},           // the directory itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    // Both cases write to the same stream, and the comparison below is with its whole text.
    err.str("");
    EXPECT_EQ(MakePrivateDirectories(c.directory.string(), err), EEXIST);
    EXPECT_EQ(err.str(), "vexa: cannot make " + c.named.string() + ": File exists\n");
  }
  EXPECT_TRUE(fs::is_regular_file(scratch / "share"));
}

TEST_F(MakeDirectoriesTest, ADirectoryThePlayerMayNotWriteIsNamed) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes every directory";
  // Reading and searching stay allowed, so the failure comes at making share, the first missing
  // part, and that is the path named.
  fs::permissions(scratch, fs::perms(0555));
  EXPECT_EQ(MakePrivateDirectories((scratch / "share" / "vexa").string(), err), EACCES);
  EXPECT_EQ(err.str(),
            "vexa: cannot make " + (scratch / "share").string() + ": Permission denied\n");
}

}  // namespace

// Saving vexa.dat: the bytes as they stand, the existence test, and saves that must fail safely.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "score_file_fixture.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"
#include "support/host.h"

namespace {

using SaveTest = ScoreFileTest;

// The table's 390 bytes in the file order.
Bytes TableBytes() {
  Bytes bytes;
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    for (int rank = 1; rank <= 10; ++rank) {
      // Reads the record as it lies in memory, so the comparison covers name bytes past the
      // current length too. 13 bytes are one length, ten name bytes and a two-byte score; 3
      // difficulties of 10 ranks give 390.
      const auto* entry =
          reinterpret_cast<const std::uint8_t*>(&highScores.entries[difficulty][rank]);
      bytes.insert(bytes.end(), entry, entry + 13);
    }
  }
  return bytes;
}

TEST_F(SaveTest, WritesEveryRecordWithTheNameBytesAsTheyStand) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    for (int rank = 1; rank <= 10; ++rank) {
      HighScoreEntry& entry = highScores.entries[difficulty][rank];
      // Fills all ten name bytes first, so the ones SetName leaves untouched can be recognised in
      // the file.
      std::memcpy(entry.name.data(), "ZZZZZZZZZZ", 10);
      entry.SetName(std::string(static_cast<std::size_t>(rank), 'a' + difficulty));
      // Negative and different for each record, from -999 down to -2990, so a swapped record or a
      // lost sign shows.
      entry.SetScore(static_cast<std::int16_t>(-1000 * difficulty + rank));
    }
  }
  testing::internal::CaptureStdout();
  SaveHighScores();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
  const Bytes saved = ReadFile("vexa.dat");
  ASSERT_EQ(saved.size(), 390u);
  EXPECT_EQ(saved, TableBytes());
  // Difficulty 1 rank 3: "bbb", then what the record held, then -997.
  const Bytes third = Record(3, "bbbZZZZZZZ", static_cast<std::uint16_t>(-997));
  // Rank 3 is the third record, k = 2, so it starts at byte 2 * 13 = 26 and ends before 39.
  EXPECT_EQ(Bytes(saved.begin() + 26, saved.begin() + 39), third);
  EXPECT_EQ(Listing(), savedFiles);
}

// A name that leads nowhere answers no; a file that is there but can't be opened, or a link that
// can't be followed, ends the program with the error's number instead.
TEST_F(SaveTest, ExistenceTestSaysNoOnlyWhenNothingIsThere) {
  WriteFile("present", {});
  std::filesystem::create_directory("folder");
  const bool permissionsBind = WhyPermissionsDoNotBind().empty();
  if (permissionsBind) {
    WriteFile("locked", {1, 2, 3});
    ::chmod("locked", 0);
  }
  const bool links = WhyNoSymbolicLinks().empty();
  if (links) {
    // Three ways for a link to fail: its target is missing, its path runs through a regular file,
    // or it points to itself. The first two count as absent, the loop is an error.
    std::filesystem::create_symlink("nowhere", "dangling");
    std::filesystem::create_symlink("present/below", "through-a-file");
    std::filesystem::create_symlink("looping", "looping");
  }
  // Both negative, so neither can be mistaken for an error number such as ELOOP or EACCES.
  constexpr int yes = -1;
  constexpr int no = -2;
  struct ExistsCase {
    const char* name;
    int answer;  // yes, no, or the status the load ends with
    bool applies = true;
  };
  const ExistsCase cases[] = {{"present", yes},
                              {"folder", yes},
                              {"absent", no},
                              {"", no},
                              {"dangling", no, links},
                              {"through-a-file", no, links},
                              {"looping", ELOOP, links},
                              {"locked", EACCES, permissionsBind}};
  std::string notHere;
  for (const ExistsCase& c : cases) {
    if (!c.applies) {
      // Noted rather than skipped at once: GTEST_SKIP leaves the test, and the remaining cases
      // would not run.
      notHere += std::string(" ") + c.name;
      continue;
    }
    SCOPED_TRACE(c.name);
    bool answer = false;
    testing::internal::CaptureStdout();
    // The lambda stores the answer only if the call returns; then the status is -1. An exit leaves
    // answer false and gives its own status.
    const int status = ExitStatusOf([&] { answer = HighScoreFileExists(c.name); });
    const std::string console = testing::internal::GetCapturedStdout();
    if (c.answer == yes || c.answer == no) {
      EXPECT_EQ(status, -1);
      EXPECT_EQ(answer, c.answer == yes);
      EXPECT_EQ(console, "");
    } else {
      EXPECT_EQ(status, c.answer);
      EXPECT_EQ(console, "Runtime error " + std::to_string(c.answer) + " at LoadHighScores.\n");
    }
  }
  if (!notHere.empty()) GTEST_SKIP() << "cases this host cannot make:" << notHere;
}

TEST_F(SaveTest, UnreadableFileIsReportedAndKept) {
  if (const std::string why = WhyPermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  // Writable but unreadable: counted as missing, it would be written over.
  const Bytes old(390, 0x55);
  WriteFile("vexa.dat", old);
  ::chmod("vexa.dat", 0200);
  testing::internal::CaptureStdout();
  // 13 is EACCES.
  EXPECT_EQ(ExitStatusOf(LoadHighScores), 13);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Runtime error 13 at LoadHighScores.\n");
  ::chmod("vexa.dat", 0644);
  EXPECT_EQ(ReadFile("vexa.dat"), old);
  // No lock file here: the failed load leaves none, unlike a save.
  EXPECT_EQ(Listing(), std::vector<std::string>{"vexa.dat"});
}

TEST_F(SaveTest, DirectoryInThePlaceOfTheFileIsAReportedError) {
  std::filesystem::create_directory("vexa.dat");
  testing::internal::CaptureStdout();
  // 21 is EISDIR.
  EXPECT_EQ(ExitStatusOf(SaveHighScores), 21);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Runtime error 21 at SaveHighScores.\n");
  EXPECT_TRUE(std::filesystem::is_directory("vexa.dat"));
  // The lock was already made when the save failed, and no temporary file stays behind.
  EXPECT_EQ(Listing(), savedFiles);
}

TEST_F(SaveTest, ReadOnlyDirectoryKeepsTheOldFile) {
  if (const std::string why = WhyPermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  // Each record has its own number k as score, 0 to 29, so the kept file can't be confused with
  // the table in memory.
  const Bytes old = FileOf([](int k) { return Record(2, "ok", static_cast<std::uint16_t>(k)); });
  WriteFile("vexa.dat", old);
  ::chmod(".", 0555);
  testing::internal::CaptureStdout();
  // Status and console text are held in locals so that the directory is writable again before
  // anything is checked.
  const int status = ExitStatusOf(SaveHighScores);
  const std::string console = testing::internal::GetCapturedStdout();
  ::chmod(".", 0755);
  EXPECT_EQ(status, 13);
  EXPECT_EQ(console, "Runtime error 13 at SaveHighScores.\n");
  EXPECT_EQ(ReadFile("vexa.dat"), old);
  // Not even the lock appears, since no file can be created in this directory.
  EXPECT_EQ(Listing(), std::vector<std::string>{"vexa.dat"});
}

TEST_F(SaveTest, ReadOnlyFileIsNotReplaced) {
  if (const std::string why = WhyPermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  const Bytes old = FileOf([](int k) { return Record(2, "ok", static_cast<std::uint16_t>(k)); });
  WriteFile("vexa.dat", old);
  ::chmod("vexa.dat", 0444);
  testing::internal::CaptureStdout();
  // Renaming a new file over this one needs write permission only on the directory, so the file's
  // own read-only bit has to be respected separately.
  EXPECT_EQ(ExitStatusOf(SaveHighScores), 13);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Runtime error 13 at SaveHighScores.\n");
  EXPECT_EQ(ReadFile("vexa.dat"), old);
  EXPECT_EQ(Listing(), savedFiles);
}

TEST_F(SaveTest, ReplacedFileKeepsItsPermissions) {
  if (const std::string why = WhyNoPermissionBits(); !why.empty()) GTEST_SKIP() << why;
  WriteFile("vexa.dat",
            FileOf([](int k) { return Record(1, "p", static_cast<std::uint16_t>(k)); }));
  ::chmod("vexa.dat", 0640);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitStatusOf(SaveHighScores), -1);
  // Ends the capture; the text itself is checked in other tests.
  testing::internal::GetCapturedStdout();
  struct stat saved {};
  ASSERT_EQ(::stat("vexa.dat", &saved), 0);
  // The mask drops the file type bits from st_mode and keeps the permissions.
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

TEST_F(SaveTest, LeftoverTemporaryFileOfAnEarlierRunIsLeftAlone) {
  // A run that died in its save, under the process number this one has now.
  const std::string leftover = "vexa.dat.tmp-" + std::to_string(::getpid()) + "-0";
  const Bytes stale = {1, 2, 3};
  WriteFile(leftover, stale);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitStatusOf(SaveHighScores), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
  EXPECT_EQ(ReadFile("vexa.dat").size(), 390u);
  // The old temporary file is neither reused nor deleted, though its name carries this process's
  // number.
  EXPECT_EQ(ReadFile(leftover), stale);
  // In sorted order, as Listing returns them: the leftover is the only temporary file, so the save
  // removed or renamed its own.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"vexa.dat", "vexa.dat.lock", leftover}));
}

}  // namespace

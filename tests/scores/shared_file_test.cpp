// vexa.dat shared with another copy of the program: the saves read it again
// and put this copy's names into it; a storage that refuses (a page whose
// browser keeps no data) is never claimed to hold the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "host/files.h"
#include "machine/stored_files.h"
#include "score_file_fixture.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"
#include "scores/table_merge.h"
#include "support/host.h"

namespace {

// The table of a file: NORMALNA rank 1 the given name and score, else pruk and 0.
Bytes FileWithBest(const std::string& name, std::uint16_t score) {
  return FileOf([&](int k) {
    if (k == 10) return Record(static_cast<std::uint8_t>(name.size()), name, score);
    return Record(4, "pruk", 0);
  });
}

// NORMALNA's ranks as "name score" pairs, from the file's bytes.
std::vector<std::string> NormalRanks(const Bytes& file) {
  std::vector<std::string> ranks;
  for (int k = 10; k < 20; ++k) {
    const std::uint8_t* record = &file[static_cast<std::size_t>(13 * k)];
    const auto score = static_cast<std::int16_t>(record[11] | (record[12] << 8));
    ranks.push_back(std::string(reinterpret_cast<const char*>(record + 1), record[0]) + " " +
                    std::to_string(score));
  }
  return ranks;
}

std::vector<std::string> Ranks(std::vector<std::string> best) {
  while (best.size() < 10) best.emplace_back("pruk 0");
  return best;
}

class SharedFileTest : public ScoreFileTest {
 public:
  using ScoreFileTest::ReadFile;
  using ScoreFileTest::WriteFile;
};

TEST_F(SharedFileTest, SaveKeepsWhatAnotherCopySavedMeanwhile) {
  WriteFile("vexa.dat", DefaultFile());
  testing::internal::CaptureStdout();
  LoadHighScores();
  TakeNewEntry(2, "MINE", 5);
  WriteFile("vexa.dat", FileWithBest("OTHER", 7));  // the other copy ends first
  SaveHighScores();
  EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")), Ranks({"OTHER 7", "MINE 5"}));
  // Again, after the other copy took one more: MINE is there once.
  Bytes again = ReadFile("vexa.dat");
  const Bytes third = Record(6, "OTHER2", 9);
  again.insert(again.begin() + 130, third.begin(), third.end());
  again.erase(again.begin() + 260, again.begin() + 273);
  WriteFile("vexa.dat", again);
  SaveHighScores();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....subor vytvoreny....");
  EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")), Ranks({"OTHER2 9", "OTHER 7", "MINE 5"}));
  EXPECT_EQ(Listing(), savedFiles);
}

// Another copy stuck inside its save (stopped, say) holds the lock for
// longer than a save waits: this save is a reported file failure, not a
// table written over the other's, and the name goes in once it is free.
TEST_F(SharedFileTest, SaveThatCannotHaveTheLockIsAReportedError) {
  const Bytes old = FileWithBest("OLD", 3);
  WriteFile("vexa.dat", old);
  testing::internal::CaptureStdout();
  LoadHighScores();
  TakeNewEntry(2, "MINE", 5);
  const int held = OpenSaveLock("vexa.dat");
  ASSERT_GE(held, 0);
  ASSERT_EQ(TrySaveLock(held), 0);
  EXPECT_EQ(ExitStatusOf(SaveHighScores), EAGAIN);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Runtime error " + std::to_string(EAGAIN) + " at SaveHighScores.\n");
  EXPECT_EQ(ReadFile("vexa.dat"), old);
  EXPECT_EQ(Listing(), savedFiles);
  ReleaseSaveLock(held);
  testing::internal::CaptureStdout();
  SaveHighScores();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
  EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")), Ranks({"MINE 5", "OLD 3"}));
}

TEST_F(SharedFileTest, QuietSaveWithNoNewNameWritesNothing) {
  WriteFile("vexa.dat", DefaultFile());
  testing::internal::CaptureStdout();
  LoadHighScores();
  const Bytes theirs = FileWithBest("OTHER", 7);
  WriteFile("vexa.dat", theirs);
  ::chmod("vexa.dat", 0640);
  EXPECT_EQ(SaveHighScoresQuietly(), 0);
  EXPECT_EQ(ReadFile("vexa.dat"), theirs);
  // Windows files have no permission bits to tell a replaced file by.
  struct stat untouched {};
  ::stat("vexa.dat", &untouched);
  if (WhyNoPermissionBits().empty()) {
    EXPECT_EQ(untouched.st_mode & 07777, 0640u) << "not even replaced by the same bytes";
  }
  TakeNewEntry(2, "MINE", 5);
  EXPECT_EQ(SaveHighScoresQuietly(), 0);
  EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")), Ranks({"OTHER 7", "MINE 5"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SharedFileTest, FileThatCannotBeReadAgainIsReplacedByThisTable) {
  struct GoneCase {
    const char* label;
    std::function<bool()> spoil;  // false when this host cannot
  };
  const GoneCase cases[] = {
      {"Removed", [] { return std::filesystem::remove("vexa.dat"); }},
      {"CutShort",
       [] {
         WriteFile("vexa.dat", Bytes(100, 0x41));
         return true;
       }},
      // Read again without waiting for a writer that never comes.
      {"Fifo",
       [] {
         std::filesystem::remove("vexa.dat");
         return MakeFifo("vexa.dat");
       }},
  };
  std::string notHere;
  for (const GoneCase& c : cases) {
    SCOPED_TRACE(c.label);
    FreshProgram();
    WriteFile("vexa.dat", FileWithBest("OLD", 3));
    testing::internal::CaptureStdout();
    LoadHighScores();
    TakeNewEntry(2, "MINE", 5);
    if (!c.spoil()) {
      testing::internal::GetCapturedStdout();
      notHere += std::string(" ") + c.label;
      continue;
    }
    SaveHighScores();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
    EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")), Ranks({"MINE 5", "OLD 3"}));
  }
  if (!notHere.empty()) GTEST_SKIP() << "cases this host cannot make:" << notHere;
}

// The page's side as the program sees it: a copy of vexa.dat kept apart,
// brought into the directory before a read again, and taken after a write
// unless the storage refuses.
class StoredCopy : public StoredFiles {
 public:
  std::optional<Bytes> stored;
  bool refuses = false;
  int scoresTaken = 0;

  void FetchStoredFile(const char* name) override {
    if (stored) {
      SharedFileTest::WriteFile(name, *stored);
    } else {
      std::filesystem::remove(name);
    }
  }
  bool KeepFile(const char* name) override {
    if (refuses) return false;
    stored = SharedFileTest::ReadFile(name);
    return true;
  }
  bool KeepsFiles() override { return !refuses; }
  void ScoreTaken() override { ++scoresTaken; }
};

TEST_F(SharedFileTest, StorageThatKeepsNothingIsNeverClaimed) {
  StoredCopy page;
  page.refuses = true;
  UseStoredFiles(page);
  testing::internal::CaptureStdout();
  LoadHighScores();
  TakeNewEntry(2, "MINE", 5);
  EXPECT_EQ(page.scoresTaken, 1);
  EXPECT_EQ(SaveHighScoresQuietly(), 0);
  SaveHighScores();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no file announced or created";
  EXPECT_EQ(highScores.entries[2][1].Name(), "MINE");
  EXPECT_TRUE(NewEntriesWaiting());
}

TEST_F(SharedFileTest, NameRefusedByAFullStorageGoesInWithTheNextSave) {
  StoredCopy page;
  page.stored = DefaultFile();
  UseStoredFiles(page);
  testing::internal::CaptureStdout();
  WriteFile("vexa.dat", *page.stored);
  LoadHighScores();
  page.refuses = true;
  TakeNewEntry(2, "MINE", 5);
  EXPECT_EQ(SaveHighScoresQuietly(), 0);
  EXPECT_EQ(page.stored, DefaultFile());
  // Another tab stores its name; then room is made.
  page.stored = FileWithBest("OTHER", 7);
  page.refuses = false;
  SaveHighScores();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
  EXPECT_EQ(NormalRanks(*page.stored), Ranks({"OTHER 7", "MINE 5"}));
  EXPECT_FALSE(NewEntriesWaiting());
}

}  // namespace

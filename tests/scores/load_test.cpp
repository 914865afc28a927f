// Loading vexa.dat: whole files, short files, odd records, a missing file, a directory.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "score_file_fixture.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"

namespace {

// A record that differs from every other: a wrong order shows.
Bytes Distinct(int k) {
  // The name bytes and the score both change with k, while the length byte runs from 0 to 10 and
  // need not match the name: record 14 has length 3, name "n14_xyzwvu" and score 1407.
  const std::string name = "n" + std::to_string(k) + "_xyzwvu";
  return Record(static_cast<std::uint8_t>(k % 11), name, static_cast<std::uint16_t>(100 * k + 7));
}

// Records run through the ranks of one difficulty before the next, and both table indexes start at
// 1: record 14 is entries[2][5] and record 29 is entries[3][10].
const HighScoreEntry& EntryOfRecord(int k) {
  return highScores.entries[k / 10 + 1][k % 10 + 1];
}

// The entry holds the record's bytes, its length clipped to ten.
void ExpectEntryHolds(int k, const Bytes& record) {
  const HighScoreEntry& entry = EntryOfRecord(k);
  EXPECT_EQ(entry.nameLength, std::min<int>(record[0], 10)) << k;
  // All ten name bytes are compared whatever the length says, so bytes past the end of a short
  // name must survive loading too.
  EXPECT_EQ(std::memcmp(entry.name.data(), &record[1], 10), 0) << k;
  EXPECT_EQ(entry.scoreBytes[0], record[11]) << k;
  EXPECT_EQ(entry.scoreBytes[1], record[12]) << k;
}

using LoadTest = ScoreFileTest;

// Pairs a raw record with what the table must show for it: length is the value after clipping, and
// score is the record's two bytes read as signed, so 0xFFFF becomes -1.
struct OddRecordCase {
  const char* label;
  int k;  // the record that is replaced
  Bytes record;
  std::uint8_t length;
  std::string name;
  std::int16_t score;
};

TEST_F(LoadTest, ReadsThirtyRecordsInTheirOrder) {
  // The positions include the first and last record of each difficulty (0, 9, 10, 19, 20, 29),
  // where a slip in the index arithmetic would show.
  const std::vector<OddRecordCase> cases = {
      {"Plain", 0, Record(4, "pruk", 12), 4, "pruk", 12},
      {"FullName", 9, Record(10, "ABCDEFGHIJ", 500), 10, "ABCDEFGHIJ", 500},
      {"LengthEleven", 14, Record(11, "ABCDEFGHIJ", 1), 10, "ABCDEFGHIJ", 1},
      {"Length255", 29, Record(255, "0123456789", 2), 10, "0123456789", 2},
      {"EmptyName", 20, Record(0, "junk", 3), 0, "", 3},
      {"Lowest", 10, Record(0, "", 0x8000), 0, "", -32768},
      {"MinusOne", 21, Record(1, "x", 0xFFFF), 1, "x", -1},
      {"Highest", 19, Record(1, "y", 0x7FFF), 1, "y", 32767},
  };
  for (const OddRecordCase& c : cases) {
    SCOPED_TRACE(c.label);
    FreshProgram();
    Bytes file = FileOf(Distinct);
    // A record takes 13 bytes, so record 29 starts at byte 377 and ends the file at 390.
    std::copy(c.record.begin(), c.record.end(), file.begin() + 13 * c.k);
    WriteFile("vexa.dat", file);
    testing::internal::CaptureStdout();
    // ExitStatusOf gives -1 when the call returns without ending the program.
    EXPECT_EQ(ExitStatusOf(LoadHighScores), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const HighScoreEntry& entry = EntryOfRecord(c.k);
    EXPECT_EQ(entry.nameLength, c.length);
    EXPECT_EQ(entry.Name(), c.name);
    EXPECT_EQ(entry.Score(), c.score);
    // The neighbours are checked as well, since an odd length must not shift the reading of later
    // records.
    for (int k = 0; k < 30; ++k) {
      if (k != c.k) ExpectEntryHolds(k, Distinct(k));
    }
    // Clipping happens only in memory: a length of 255 is still 255 in the file after the load.
    EXPECT_EQ(ReadFile("vexa.dat"), file);
  }
}

// The bytes of a file brought in by the player read as the file is read,
// and only when there are exactly 390 of them.
TEST_F(LoadTest, BroughtBytesReadAsTheFileIsRead) {
  FreshProgram();
  Bytes file = FileOf(Distinct);
  const Bytes odd = Record(255, "0123456789", 2);
  // The last record gets a length of 255, so both ways of reading must clip it alike for the
  // tables to be equal.
  std::copy(odd.begin(), odd.end(), file.begin() + 13 * 29);
  WriteFile("vexa.dat", file);
  ASSERT_EQ(ExitStatusOf(LoadHighScores), -1);
  const std::string bytes(file.begin(), file.end());
  const std::optional<HighScoreTable> brought = HighScoreTableOf(bytes);
  ASSERT_TRUE(brought);
  EXPECT_EQ(*brought, highScores);
  for (const std::size_t size : {std::size_t{0}, std::size_t{389}, std::size_t{391}}) {
    EXPECT_FALSE(HighScoreTableOf(std::string(size, 'x'))) << size;
  }
}

TEST_F(LoadTest, ShortFileEndsTheProgramWithoutRecreatingIt) {
  // The sizes cover an empty file, a lone byte, one whole record, a cut inside record 15 (which
  // starts at 195) and a file one byte short.
  for (const std::size_t size : {0u, 1u, 13u, 200u, 389u}) {
    SCOPED_TRACE(size);
    FreshProgram();
    const Bytes whole = FileOf(Distinct);
    const Bytes file(whole.begin(), whole.begin() + static_cast<long>(size));
    WriteFile("vexa.dat", file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitStatusOf(LoadHighScores), 100);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Runtime error 100 at LoadHighScores.\n");
    EXPECT_EQ(ReadFile("vexa.dat"), file);
    EXPECT_EQ(Listing(), std::vector<std::string>{"vexa.dat"});
  }
}

TEST_F(LoadTest, LongerFileLoadsItsFirst390BytesAndSavesThemBack) {
  Bytes file = FileOf(Distinct);
  const Bytes first = file;
  // The tail makes the file 447 bytes long; the save must write back 390, with none of the 0xAB
  // bytes.
  file.insert(file.end(), 57, 0xAB);
  WriteFile("vexa.dat", file);
  testing::internal::CaptureStdout();
  LoadHighScores();
  SaveHighScores();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
  for (int k = 0; k < 30; ++k) ExpectEntryHolds(k, Distinct(k));
  Bytes expected = first;
  for (int k = 0; k < 30; ++k) expected[13 * k] = std::min<std::uint8_t>(expected[13 * k], 10);
  EXPECT_EQ(ReadFile("vexa.dat"), expected);
}

TEST_F(LoadTest, MissingFileIsAnnouncedAndCreatedWithTheDefaults) {
  testing::internal::CaptureStdout();
  LoadHighScores();
  // The load saves the new table itself, so the save's notice follows its own.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "subor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....");
  EXPECT_EQ(ReadFile("vexa.dat"), DefaultFile());
  for (int k = 0; k < 30; ++k) {
    EXPECT_EQ(EntryOfRecord(k).Name(), "pruk") << k;
    EXPECT_EQ(EntryOfRecord(k).Score(), 0) << k;
  }
  EXPECT_EQ(Listing(), savedFiles);
}

TEST_F(LoadTest, DirectoryNamedLikeTheFileFailsToRead) {
  std::filesystem::create_directory("vexa.dat");
  testing::internal::CaptureStdout();
  // A directory counts as present, so the load must fail here and not take the path that announces
  // and creates a file.
  EXPECT_EQ(ExitStatusOf(LoadHighScores), 21);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Runtime error 21 at LoadHighScores.\n");
  EXPECT_TRUE(std::filesystem::is_directory("vexa.dat"));
}

TEST_F(LoadTest, RandomFilesLoadOrReportAShortRead) {
  // The fixed seed repeats the same files on every run with a given standard library.
  std::mt19937 generator(20240613);
  std::uniform_int_distribution<int> length(0, 500);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    // Clearing the table keeps entries loaded in the previous round from satisfying this round's
    // checks.
    highScores = HighScoreTable{};
    Bytes file(static_cast<std::size_t>(length(generator)));
    for (std::uint8_t& b : file) b = static_cast<std::uint8_t>(byte(generator));
    WriteFile("vexa.dat", file);
    testing::internal::CaptureStdout();
    const int status = ExitStatusOf(LoadHighScores);
    const std::string console = testing::internal::GetCapturedStdout();
    if (file.size() < 390) {
      EXPECT_EQ(status, 100);
      EXPECT_EQ(console, "Runtime error 100 at LoadHighScores.\n");
      continue;
    }
    EXPECT_EQ(status, -1);
    EXPECT_EQ(console, "");
    for (int k = 0; k < 30; ++k) {
      // Only the first 390 bytes are compared, so whatever a longer file holds beyond them has no
      // effect.
      ExpectEntryHolds(k, Bytes(file.begin() + 13 * k, file.begin() + 13 * k + 13));
    }
  }
}

}  // namespace

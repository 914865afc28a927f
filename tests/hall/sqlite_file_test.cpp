// The SQLite hall: one file, made on first open, in WAL mode so the table is
// read while a run is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "hall_runs.h"
#include "store/hall_store.h"
#include "support/scratch_directory.h"

namespace {

TEST(HallSqliteFile, IsMadeOnFirstOpenInWalMode) {
  ScratchDirectory scratch;
  const auto path = scratch.Path() / "hall.sqlite";
  ASSERT_FALSE(std::filesystem::exists(path));
  OpenHallStore(path.string())->Keep(TestRun(1, {TestGame(1, "Zuzka", 1, 5)}));
  // Bytes 18 and 19 of the heading: 2 and 2 for a file in WAL mode.
  std::ifstream in(path, std::ios::binary);
  char heading[20] = {};
  ASSERT_TRUE(in.read(heading, sizeof heading));
  EXPECT_EQ(std::string("SQLite format 3", 15), std::string(heading, 15));
  EXPECT_EQ(2, heading[18]);
  EXPECT_EQ(2, heading[19]);
  EXPECT_EQ(1u, OpenHallStore(path.string())->Best(1, 10).size());
}

TEST(HallSqliteFile, InAMissingFolderIsUnavailable) {
  ScratchDirectory scratch;
  try {
    OpenHallStore((scratch.Path() / "no such folder" / "hall.sqlite").string());
    FAIL() << "opened a file in a missing folder";
  } catch (const StoreError& fault) {
    EXPECT_EQ(StoreError::Kind::Unavailable, fault.kind()) << fault.what();
  }
}

// Another program's file given as the hall is refused and left as it was.
TEST(HallSqliteFile, RefusesAFileThatIsNoDatabaseLeavingIt) {
  ScratchDirectory scratch;
  const auto path = scratch.Path() / "notes.txt";
  const std::string notes(5000, 'n');
  std::ofstream(path, std::ios::binary) << notes;
  EXPECT_THROW(OpenHallStore(path.string()), StoreError);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(notes, std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
}

}  // namespace

// An SQLite hall on a disk that fills up: the run that finds no room is
// refused as Full, and the file still reads with every run kept before.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "hall_runs.h"
#include "store/hall_store.h"
#include "support/scratch_directory.h"

namespace {

constexpr const char* diskSize = "size=512k";
constexpr int recordingBytes = 40000;

// A small tmpfs of its own, unmounted at the end.
class SmallDisk {
 public:
  explicit SmallDisk(const std::filesystem::path& where) : path_(where) {
    std::filesystem::create_directory(path_);
    mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, diskSize) == 0;
    if (!mounted_) error_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& Error() const { return error_; }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
  std::string error_;
};

// A recording of its own for each seed, so that each game has its own key.
std::string RecordingOf(int seed) {
  return std::to_string(seed) + "\n" + std::string(recordingBytes, 'k');
}

TEST(HallSqliteFullDisk, RefusesTheRunWithNoRoomAndKeepsTheOthers) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  ScratchDirectory scratch;
  SmallDisk disk(scratch.Path() / "disk");
  ASSERT_TRUE(disk.Mounted()) << "mount tmpfs: " << disk.Error();
  const std::string file = (scratch.Path() / "disk" / "hall.sqlite").string();

  int kept = 0;
  int refused_seed = 0;
  {
    const auto store = OpenHallStore(file);
    // Far more than the disk takes: the loop ends at the first refusal.
    for (int seed = 1; seed <= 100 && refused_seed == 0; ++seed) {
      try {
        store->Keep(TestRun(seed, {TestGame(1, "Zuzka", 1, seed)}, RecordingOf(seed)));
        ++kept;
      } catch (const StoreError& fault) {
        EXPECT_EQ(StoreError::Kind::Full, fault.kind()) << fault.what();
        refused_seed = seed;
      }
    }
  }
  ASSERT_NE(0, refused_seed) << "the disk never filled";
  ASSERT_GT(kept, 0);

  const auto store = OpenHallStore(file);
  EXPECT_EQ(std::nullopt, store->Recording(TestRun(refused_seed, {}).hash));
  const auto best = store->Best(1, 100);
  ASSERT_EQ(static_cast<std::size_t>(kept), best.size());
  for (int seed = 1; seed <= kept; ++seed) {
    EXPECT_EQ(RecordingOf(seed), store->Recording(TestRun(seed, {}).hash));
  }
}

}  // namespace

// A vexa.dat that is a symbolic link: read and saved through it, the new
// file beside the one it leads to, so the link stays and that file gets the
// names; a link to nothing yet gets the new table made where it leads.
#include <gtest/gtest.h>

#include <filesystem>

#include "score_file_fixture.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"

namespace {

using LinkedFileTest = ScoreFileTest;

// The names in a directory, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    names.push_back(item.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(LinkedFileTest, SaveGoesThroughTheLinksToTheFileTheyLeadTo) {
  const Bytes old = FileOf([](int k) { return Record(1, "L", static_cast<std::uint16_t>(k)); });
  const std::string elsewhere = MakeTemporaryDirectory("vexa-linked");
  struct LinkCase {
    const char* label;
    std::function<void()> layOut;           // vexa.dat and what it leads to
    std::string target;                     // the file the links end at
    bool there;                             // it holds the old table before the load
    std::vector<std::string> besideTarget;  // after the save: no temporary left
  };
  const LinkCase cases[] = {
      {"beside it",
       [&] {
         WriteFile("table.dat", old);
         std::filesystem::create_symlink("table.dat", "vexa.dat");
       },
       "table.dat",
       true,
       {"table.dat", "table.dat.lock", "vexa.dat"}},
      // Each relative link leads on from its own directory.
      {"link to a link",
       [&] {
         std::filesystem::create_directories("hop");
         std::filesystem::create_directories("store");
         WriteFile("store/real.dat", old);
         std::filesystem::create_symlink("../store/real.dat", "hop/next");
         std::filesystem::create_symlink("hop/next", "vexa.dat");
       },
       "store/real.dat",
       true,
       {"real.dat", "real.dat.lock"}},
      {"absolute, another directory",
       [&] {
         WriteFile(elsewhere + "/far.dat", old);
         std::filesystem::create_symlink(elsewhere + "/far.dat", "vexa.dat");
       },
       elsewhere + "/far.dat",
       true,
       {"far.dat", "far.dat.lock"}},
      // Missing, so the load announces it and makes it where the link leads.
      {"to nothing yet",
       [] { std::filesystem::create_symlink("new.dat", "vexa.dat"); },
       "new.dat",
       false,
       {"new.dat", "new.dat.lock", "vexa.dat"}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.label);
    FreshProgram();
    c.layOut();
    const std::string link = std::filesystem::read_symlink("vexa.dat").string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadHighScores(), c.there);
    const std::string loaded = testing::internal::GetCapturedStdout();
    if (c.there) {
      EXPECT_EQ(highScores.entries[3][10].Score(), 29);
    } else {
      EXPECT_EQ(loaded, "subor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....");
      EXPECT_EQ(ReadFile(c.target), DefaultFile());
    }
    highScores.entries[1][1].SetScore(1234);
    testing::internal::CaptureStdout();
    SaveHighScores();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "subor vytvoreny....");
    ASSERT_TRUE(std::filesystem::is_symlink("vexa.dat"));
    EXPECT_EQ(std::filesystem::read_symlink("vexa.dat").string(), link);
    const std::string bytes = HighScoreFileBytes();
    EXPECT_EQ(ReadFile(c.target), Bytes(bytes.begin(), bytes.end()));
    const std::filesystem::path folder = std::filesystem::path(c.target).parent_path();
    EXPECT_EQ(NamesIn(folder.empty() ? "." : folder), c.besideTarget);
    for (const auto& item : std::filesystem::directory_iterator(".")) {
      std::filesystem::remove_all(item.path());
    }
    std::filesystem::remove_all(elsewhere + "/far.dat");
    std::filesystem::remove_all(elsewhere + "/far.dat.lock");
  }
  std::filesystem::remove_all(elsewhere);
}

TEST_F(LinkedFileTest, LinksWithoutEndAreAReportedError) {
  std::filesystem::create_symlink("b.dat", "a.dat");
  std::filesystem::create_symlink("a.dat", "b.dat");
  std::filesystem::create_symlink("a.dat", "vexa.dat");
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitStatusOf(SaveHighScores), ELOOP);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Runtime error " + std::to_string(ELOOP) + " at SaveHighScores.\n");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"a.dat", "b.dat", "vexa.dat"}));
}

}  // namespace

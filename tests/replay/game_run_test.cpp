// Whole games through vexa-replay: deliveries, lost lives, the boxes.
#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"

namespace {

// Down held long enough to reach KONIEC, then Enter leaves the program.
std::string LeaveThroughKoniec(int t) {
  return std::to_string(t) + " down Down\n" + std::to_string(t + 400) + " up Down\n" +
         std::to_string(t + 600) + " down Enter\n" + std::to_string(t + 650) + " up Enter\n";
}

// The value of a top-level numeric field of a trace line, or -1 if absent.
long Field(const std::string& line, const std::string& name) {
  const std::size_t at = line.find("\"" + name + "\":");
  return at == std::string::npos ? -1 : std::stol(line.substr(at + name.size() + 3));
}

// Number of entries in one of the trace line's lists ("pearls", "fish").
long ListLength(const std::string& line, const std::string& name) {
  std::size_t at = line.find("\"" + name + "\":[");
  if (at == std::string::npos) return -1;
  long count = 0;
  int depth = 0;
  for (at += name.size() + 3; at < line.size(); ++at) {
    if (line[at] == '[' && ++depth == 2) ++count;
    if (line[at] == ']' && --depth == 0) break;
  }
  return count;
}

}  // namespace

TEST(GameRun, CarryingAPearlIntoTheBoatScores) {
  // Pick up the pearl beside the diver, swim right and up past the boat.
  const ReplayRun run = RunReplay(
      "60 down Enter\n90 up Enter\n200 down Space\n250 up Space\n250 down Right\n"
      "800 down Up\n2500 up Up\n2500 up Right\n4000 down Esc\n4050 up Esc\n4200 down Enter\n"
      "4250 up Enter\n4600 down Enter\n4650 up Enter\n" +
      LeaveThroughKoniec(5000));
  ASSERT_EQ(run.status, 0) << run.errors;
  std::string before;
  std::string after;
  for (std::size_t i = 1; i < run.trace.size() && after.empty(); ++i) {
    if (Field(run.trace[i], "score") == 1) {
      before = run.trace[i - 1];
      after = run.trace[i];
    }
  }
  ASSERT_FALSE(after.empty()) << "no delivery";
  EXPECT_EQ(Field(before, "score"), 0);
  EXPECT_EQ(ListLength(before, "pearls"), 2);
  EXPECT_EQ(ListLength(after, "pearls"), 1);
  EXPECT_EQ(Field(after, "t"), 1050);
  // A size-1 pearl lets no fish in.
  EXPECT_EQ(ListLength(before, "fish"), 2);
  EXPECT_EQ(ListLength(after, "fish"), 2);
}

TEST(GameRun, ABiggerPearlLetsAFishInAndTheLastOneEndsTheLevel) {
  const ReplayRun run =
      RunReplay(ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/pinned/deliveries.txt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  bool levelRaised = false;
  bool fishLetIn = false;
  for (std::size_t i = 1; i < run.trace.size(); ++i) {
    const std::string& before = run.trace[i - 1];
    const std::string& after = run.trace[i];
    if (Field(before, "level") == 1 && Field(after, "level") == 2) {
      levelRaised = true;
      EXPECT_EQ(ListLength(after, "pearls"), 0);  // the last pearl is in
    }
    if (Field(after, "score") - Field(before, "score") == 2) {
      fishLetIn = true;  // a size-2 pearl: size div 2 = one more fish, from the left
      EXPECT_EQ(ListLength(after, "fish"), ListLength(before, "fish") + 1);
      EXPECT_NE(after.find("[-48.3,"), std::string::npos) << "it swam on from x = -49";
    }
  }
  EXPECT_TRUE(levelRaised);
  EXPECT_TRUE(fishLetIn);
  const RgbImage next = run.ReadShot("next-level");
  EXPECT_EQ(next.At(172, 73), 0x00AA00u);  // green: the next level
  EXPECT_EQ(next.At(468, 129), 0x00AA00u);
}

TEST(GameRun, LosingBothLivesEndsAtTheGameOverBox) {
  // The diver is left alone: oxygen runs out, then energy, twice.
  const ReplayRun run = RunReplay(
      "60 down Enter\n90 up Enter\n200 shot level-start\n30500 shot lost-life\n"
      "31000 down Enter\n31050 up Enter\n61500 shot game-over\n62000 down Enter\n"
      "62050 up Enter\n62500 shot name-entry\n63000 down Enter\n63050 up Enter\n" +
      LeaveThroughKoniec(64000));
  ASSERT_EQ(run.status, 0) << run.errors;

  long lastLives = 0;
  bool lostLife = false;
  for (const std::string& line : run.trace) {
    const long lives = Field(line, "lives");
    if (lives == 1 && lastLives == 2) lostLife = true;
    if (lives > 0) lastLives = lives;
  }
  EXPECT_TRUE(lostLife);
  EXPECT_EQ(lastLives, 1);

  // The score of 0 still enters the fresh table, under the empty name.
  const std::string saved = run.ReadFile("vexa.dat");
  ASSERT_EQ(saved.size(), 390u);
  EXPECT_EQ(saved.substr(130, 11), std::string("\x0aMr. Bezmen", 11));

  const RgbImage start = run.ReadShot("level-start");
  const RgbImage lost = run.ReadShot("lost-life");
  const RgbImage over = run.ReadShot("game-over");
  const RgbImage name = run.ReadShot("name-entry");
  ASSERT_EQ(start.width, 640);
  EXPECT_EQ(start.At(320, 100), 0xFFFFFFu);  // the surface line
  EXPECT_EQ(start.At(5, 300), 0x0000AAu);    // blue water left of the obstacles
  EXPECT_EQ(lost.At(172, 73), 0xFF5555u);    // light red: a life lost
  EXPECT_EQ(over.At(172, 73), 0xAA0000u);    // red: the game is over
  EXPECT_EQ(name.At(172, 73), 0x5555FFu);    // light blue: the name dialog
  EXPECT_EQ(over.At(468, 129), 0xAA0000u);   // the box's far corner
  EXPECT_NE(over.At(470, 131), 0xAA0000u);
}

TEST(GameRun, QuittingFromThePauseBoxShowsNoEndBox) {
  const ReplayRun run = RunReplay(
      "60 down Enter\n90 up Enter\n500 down Esc\n550 up Esc\n600 shot pause\n700 down Enter\n"
      "750 up Enter\n900 shot after-quit\n1000 down Enter\n1050 up Enter\n" +
      LeaveThroughKoniec(1500));
  ASSERT_EQ(run.status, 0) << run.errors;
  const RgbImage pause = run.ReadShot("pause");
  const RgbImage quit = run.ReadShot("after-quit");
  EXPECT_EQ(pause.At(220, 1), 0x5555FFu);  // the pause box, light blue
  EXPECT_EQ(pause.At(418, 29), 0x5555FFu);
  EXPECT_EQ(quit.At(172, 73), 0x5555FFu);  // straight to the name dialog
  EXPECT_NE(quit.At(220, 1), 0x5555FFu);   // the pause box was cleared
}

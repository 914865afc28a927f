// A final score is kept however the program is stopped at the end of a game:
// before the name entry, in it with or without a name typed, and when the
// table is saved while the name is still being typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/settings.h"
#include "machine/keyboard.h"
#include "score_file_fixture.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"
#include "scores/ranking.h"
#include "typing.h"

namespace {

// The headless screen, with something done at a chosen wait pass: the pass
// that starts at the given time on the virtual clock.
class PassHookBackend : public HeadlessBackend {
 public:
  std::uint32_t atMs = 0;
  std::function<void()> hook;

  void WaitPass() override {
    if (hook && NowMs() == atMs) hook();
    HeadlessBackend::WaitPass();
  }
};

// NORMALNA scored 5, 4, 3, 2, 1, 0, 0, 0, 0, 0 by n1 to n10: a game ended
// with 0 enters at rank 6.
HighScoreEntry Entry(const std::string& name, std::int16_t score) {
  HighScoreEntry entry;
  entry.SetName(name);
  entry.SetScore(score);
  return entry;
}

void FillNormal() {
  for (int rank = 1; rank <= 10; ++rank) {
    highScores.entries[2][rank] = Entry("n" + std::to_string(rank), rank <= 5 ? 6 - rank : 0);
  }
}

// The file as it must be: NORMALNA's ranks with `name` at 6 and the rest
// moved down once, n10 gone; the other difficulties as a fresh table has them.
Bytes Expected(const std::string& name) {
  return FileOf([&name](int k) {
    const int difficulty = k / 10 + 1;
    const int rank = k % 10 + 1;
    if (difficulty != 2) return Record(0, "", 0);
    if (rank < 6) return Record(2, "n" + std::to_string(rank), 6 - rank);
    if (rank == 6) {
      // The new name is written over the name bytes of n6, who held rank 6.
      const std::string bytes =
          name.size() < 2 ? name + std::string("n6").substr(name.size()) : name;
      return Record(static_cast<std::uint8_t>(name.size()), bytes, 0);
    }
    return Record(static_cast<std::uint8_t>(rank - 1 >= 10 ? 3 : 2), "n" + std::to_string(rank - 1),
                  0);
  });
}

// NORMALNA's ranks in a file, as "name score" lines, for a readable failure.
std::string NormalRanks(const Bytes& file) {
  std::string ranks;
  for (int rank = 1; rank <= 10 && file.size() == 390; ++rank) {
    const std::uint8_t* record = &file[13 * (10 + rank - 1)];
    ranks += std::string(reinterpret_cast<const char*>(record + 1), std::min<int>(record[0], 10)) +
             " " + std::to_string(record[11] | (record[12] << 8)) + "\n";
  }
  return ranks;
}

class QuitDuringEntryTest : public ScoreFileTest {
 protected:
  void SetUp() override {
    ScoreFileTest::SetUp();
    Arrange();
  }

  // The game just ended with 0, in a fresh program with no vexa.dat yet.
  void Arrange() {
    FreshProgram();
    std::filesystem::remove("vexa.dat");
    backend = PassHookBackend{};
    UseBackend(backend);
    GuardAgainstHanging(backend);
    settings.difficulty = 2;
    FillNormal();
    // The Enter that closed the last box is still held; then "ab" and Enter.
    KeyEvent(keyEnter, "\r");
    std::vector<ScriptEvent> events = Typing(200, Strokes("ab") + std::vector<Stroke>{enterStroke});
    events.insert(events.begin(), {100, ScriptEvent::Kind::key, keyEnter | 0x80, "", ""});
    backend.Schedule(events);
  }

  PassHookBackend backend;
};

TEST_F(QuitDuringEntryTest, AQuitKeepsTheScoreWithTheNameTypedSoFar) {
  const struct {
    const char* label;
    std::uint32_t atMs;
    std::string stored;
  } cases[] = {
      {"before the name entry, Enter still held", 50, "Mr. Bezmen"},
      {"in the name entry, nothing typed", 150, "Mr. Bezmen"},
      {"in the name entry, a typed", 215, "a"},
      {"in the name entry, ab typed", 235, "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Arrange();
    backend.atMs = c.atMs;
    backend.hook = [] { throw QuitRequest{}; };
    EXPECT_THROW(RecordFinalScore(PlaceFinalScore(0)), QuitRequest);
    // The shutdown's save, as after every quit.
    testing::internal::CaptureStdout();
    SaveHighScores();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")), NormalRanks(Expected(c.stored)));
    EXPECT_EQ(ReadFile("vexa.dat"), Expected(c.stored));
    EXPECT_EQ(Listing(), savedFiles);
  }
}

TEST_F(QuitDuringEntryTest, ASaveWhileTheNameIsTypedHasItAndTheEndHasItOnce) {
  // The page's save as it is hidden: the program goes on afterwards.
  std::optional<int> saved;
  backend.atMs = 215;
  backend.hook = [&saved] { saved = SaveHighScoresQuietly(); };
  RecordFinalScore(PlaceFinalScore(0));
  ASSERT_EQ(saved, 0);
  EXPECT_EQ(highScores.entries[2][6].Name(), "ab");
  EXPECT_EQ(highScores.entries[2][7].Name(), "n6");
  testing::internal::CaptureStdout();
  SaveHighScores();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ReadFile("vexa.dat"), Expected("ab"));
}

TEST_F(QuitDuringEntryTest, ANameFinishedAfterAnotherCopyStoredReplacesItsStoredRecord) {
  // The page saves while "a" is typed; another copy then stores its table
  // with a better score in front; the name finished here must take the place
  // of the "a" record in that table, not go in a second time.
  backend.atMs = 215;
  backend.hook = [] {
    ASSERT_EQ(SaveHighScoresQuietly(), 0);
    Bytes file = ReadFile("vexa.dat");
    const Bytes best = Record(5, "other", 9);
    file.insert(file.begin() + 13 * 10, best.begin(), best.end());
    file.erase(file.begin() + 13 * 20, file.begin() + 13 * 21);
    WriteFile("vexa.dat", file);
  };
  RecordFinalScore(PlaceFinalScore(0));
  testing::internal::CaptureStdout();
  SaveHighScores();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")),
            "other 9\nn1 5\nn2 4\nn3 3\nn4 2\nn5 1\nab 0\nn6 0\nn7 0\nn8 0\n");
}

TEST_F(QuitDuringEntryTest, TheQuietSaveInTheEntryHasTheNameSoFar) {
  backend.atMs = 215;
  backend.hook = [] {
    ASSERT_EQ(SaveHighScoresQuietly(), 0);
    throw QuitRequest{};  // stopped right after, with no save of its own
  };
  EXPECT_THROW(RecordFinalScore(PlaceFinalScore(0)), QuitRequest);
  EXPECT_EQ(NormalRanks(ReadFile("vexa.dat")), NormalRanks(Expected("a")));
  EXPECT_EQ(ReadFile("vexa.dat"), Expected("a"));
}

}  // namespace

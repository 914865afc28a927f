// The hall's storage on a real database: runs kept whole and once, places
// with their ties, sends counted over the last minute.
#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <thread>

#include "hall_database.h"
#include "hall_runs.h"
#include "store/hall_store.h"

namespace {

void ExpectSameGame(const HallGame& expected, const HallGame& actual) {
  EXPECT_EQ(expected.game, actual.game);
  EXPECT_EQ(expected.line, actual.line);
  EXPECT_EQ(expected.name, actual.name);
  EXPECT_EQ(expected.difficulty, actual.difficulty);
  EXPECT_EQ(expected.speed, actual.speed);
  EXPECT_EQ(expected.score, actual.score);
  EXPECT_EQ(expected.level, actual.level);
  EXPECT_EQ(expected.frames, actual.frames);
}

TEST(HallStore, KeepsARunWholeAndReadsItBack) {
  HallDatabase database;
  // Every byte value, and a line longer than any page, come back as sent.
  std::string body(70000, 'x');
  for (int byte = 0; byte < 256; ++byte) body[byte] = static_cast<char>(byte);
  body += std::string(200, '\n');  // down to its games' claim lines
  const VerifiedRun run =
      TestRun(1, {TestGame(1, "Zuzka", 2, 30), TestGame(2, "Jano_9", 3, 7)}, body);

  const KeptRun kept = OpenHallStore(database.Address())->Keep(run);
  EXPECT_FALSE(kept.already);
  ASSERT_EQ(2u, kept.entries.size());

  // A store opened afterwards finds it all: committed, not only cached.
  const auto store = OpenHallStore(database.Address());
  EXPECT_EQ(body, store->Recording(run.hash));
  EXPECT_EQ(std::nullopt, store->Recording(TestRun(2, {}).hash));
  for (std::size_t i = 0; i < run.games.size(); ++i) {
    const auto best = store->Best(run.games[i].difficulty, 10);
    ASSERT_EQ(1u, best.size());
    ExpectSameGame(run.games[i], best[0].game);
    ExpectSameGame(run.games[i], kept.entries[i].game);
    EXPECT_EQ(run.hash, best[0].recording);
    EXPECT_EQ(run.received, best[0].date);
    EXPECT_EQ(1, best[0].place);
    EXPECT_EQ(1, kept.entries[i].place);
  }
}

TEST(HallStore, KeepsNothingOfARunThatFailsHalfway) {
  HallDatabase database;
  const auto store = OpenHallStore(database.Address());
  // Its second game's number repeats the first's: the second row fails.
  HallGame repeated = TestGame(2, "Zuzka", 2, 31);
  repeated.game = 1;
  const VerifiedRun broken = TestRun(1, {TestGame(1, "Zuzka", 2, 30), repeated});
  EXPECT_THROW(store->Keep(broken), StoreError);
  EXPECT_EQ(std::nullopt, store->Recording(broken.hash));
  EXPECT_TRUE(store->Best(2, 10).empty());
  // The same recording, sound, keeps afterwards.
  EXPECT_FALSE(store->Keep(TestRun(1, {TestGame(1, "Zuzka", 2, 30)})).already);
  EXPECT_EQ(1u, store->Best(2, 10).size());
}

TEST(HallStore, KeepsARecordingOnceWhenSentTwice) {
  HallDatabase database;
  const auto store = OpenHallStore(database.Address());
  const VerifiedRun run = TestRun(1, {TestGame(1, "Zuzka", 2, 30), TestGame(2, "Zuzka", 2, 20)});
  ASSERT_FALSE(store->Keep(run).already);
  store->Keep(TestRun(2, {TestGame(1, "Fero", 2, 25)}));

  // Its places as they stand now, the later run between its two games.
  const KeptRun again = store->Keep(run);
  EXPECT_TRUE(again.already);
  ASSERT_EQ(2u, again.entries.size());
  EXPECT_EQ(1, again.entries[0].place);
  EXPECT_EQ(3, again.entries[1].place);
  EXPECT_EQ(3u, store->Best(2, 10).size());
}

// Two instances, each with its connection, keep at the same moment: each
// round, KEEP is called by both at once, with the store and which of the
// two it is (0 or 1).
void KeepAtOnce(HallDatabase& database, int rounds,
                const std::function<void(HallStore&, int, int)>& keep) {
  const auto first = OpenHallStore(database.Address());
  const auto second = OpenHallStore(database.Address());
  std::barrier start(2);
  const auto keep_all = [&](HallStore& store, int which) {
    for (int round = 1; round <= rounds; ++round) {
      start.arrive_and_wait();
      keep(store, which, round);
    }
  };
  std::thread other([&] { keep_all(*second, 1); });
  keep_all(*first, 0);
  other.join();
}

// The same recordings kept by both: each ends kept once, and exactly one of
// the two is told it was there already.
TEST(HallStore, KeepsARecordingOnceWhenTwoKeepItAtOnce) {
  HallDatabase database;
  constexpr int rounds = 20;
  int told_already[2] = {0, 0};
  KeepAtOnce(database, rounds, [&](HallStore& store, int which, int round) {
    const KeptRun kept = store.Keep(TestRun(round, {TestGame(1, "Zuzka", 1, round)}));
    told_already[which] += kept.already;
    EXPECT_EQ(1u, kept.entries.size());
  });
  EXPECT_EQ(rounds, told_already[0] + told_already[1]);
  const auto best = OpenHallStore(database.Address())->Best(1, 100);
  ASSERT_EQ(static_cast<std::size_t>(rounds), best.size());
  for (int place = 1; place <= rounds; ++place) {
    EXPECT_EQ(rounds + 1 - place, best[place - 1].game.score) << "place " << place;
  }
}

// A visit's recording up to its line LINES (from 1), saved part way as the
// page saves it: a copy that ends there, with an end line of its own.
std::string SavedPartWay(const std::string& visit, int lines) {
  std::string::size_type end = 0;
  for (int line = 0; line < lines; ++line) end = visit.find('\n', end) + 1;
  return visit.substr(0, end) + "end\n";
}

// A game sent in a copy saved part way through its visit enters once: the
// whole visit's recording, sent after, adds only its new games, in either
// order, and tells where the known one stands.
TEST(HallStore, KeepsAGameOnceWhateverCopiesOfItsVisitCome) {
  HallDatabase database;
  const auto store = OpenHallStore(database.Address());
  const VerifiedRun visit = TestRun(1, {TestGame(1, "Zuzka", 2, 30), TestGame(2, "Bo", 2, 40)});
  const VerifiedRun partWay =
      TestRun(2, {TestGame(1, "Zuzka", 2, 30)}, SavedPartWay(visit.body, visit.games[0].line));
  store->Keep(TestRun(3, {TestGame(1, "Fero", 2, 35)}));

  const KeptRun first = store->Keep(partWay);
  ASSERT_EQ(1u, first.entries.size());
  EXPECT_TRUE(first.inHall.empty());
  const KeptRun whole = store->Keep(visit);
  EXPECT_FALSE(whole.already);
  ASSERT_EQ(1u, whole.entries.size());
  EXPECT_EQ("Bo", whole.entries[0].game.name);
  ASSERT_EQ(1u, whole.inHall.size());
  ExpectSameGame(visit.games[0], whole.inHall[0].game);
  EXPECT_EQ(partWay.hash, whole.inHall[0].recording);
  EXPECT_EQ(3, whole.inHall[0].place);
  EXPECT_EQ(3u, store->Best(2, 10).size());

  // The whole first, then a copy of its first game: nothing new.
  const VerifiedRun later = TestRun(4, {TestGame(1, "Jano", 3, 9), TestGame(2, "Eva", 3, 8)});
  EXPECT_EQ(2u, store->Keep(later).entries.size());
  const KeptRun copy =
      store->Keep(TestRun(5, {TestGame(1, "Jano", 3, 9)}, SavedPartWay(later.body, 101)));
  EXPECT_TRUE(copy.entries.empty());
  ASSERT_EQ(1u, copy.inHall.size());
  EXPECT_EQ(1, copy.inHall[0].place);
  EXPECT_EQ(2u, store->Best(3, 10).size());
  // Its places as they stand, by its hash.
  const auto places = store->Places(visit.hash);
  ASSERT_TRUE(places);
  ASSERT_EQ(1u, places->size());
  EXPECT_EQ("Bo", places->at(0).game.name);
  EXPECT_EQ(1, places->at(0).place);
  EXPECT_EQ(std::nullopt, store->Places(TestRun(6, {}).hash));
}

// Two copies of one visit kept at once, the whole and one saved part way:
// its game enters once, and the other keeper is told where it stands.
TEST(HallStore, KeepsAGameOnceWhenTwoCopiesComeAtOnce) {
  HallDatabase database;
  constexpr int rounds = 20;
  int told_in_hall[2] = {0, 0};
  KeepAtOnce(database, rounds, [&](HallStore& store, int which, int round) {
    const VerifiedRun visit = TestRun(round, {TestGame(1, "Zuzka", 1, round)});
    const std::string body = which == 0 ? visit.body : SavedPartWay(visit.body, 101);
    const KeptRun kept = store.Keep(TestRun(1000 * which + round, visit.games, body));
    EXPECT_EQ(1u, kept.entries.size() + kept.inHall.size());
    told_in_hall[which] += static_cast<int>(kept.inHall.size());
  });
  EXPECT_EQ(rounds, told_in_hall[0] + told_in_hall[1]);
  EXPECT_EQ(static_cast<std::size_t>(rounds),
            OpenHallStore(database.Address())->Best(1, 100).size());
}

// The places of one difficulty: a higher score first, a tie to the entry
// kept earlier; other difficulties count for nothing.
TEST(HallStore, PlacesByScoreWithTiesToTheEarlier) {
  HallDatabase database;
  const auto store = OpenHallStore(database.Address());
  struct Case {
    int seed;
    int difficulty;
    std::int64_t score;
    std::int64_t place_when_kept;
  };
  const Case cases[] = {
      {1, 2, 50, 1}, {2, 2, 70, 1}, {3, 3, 999, 1}, {4, 2, 50, 3},
      {5, 2, 60, 2}, {6, 2, 10, 5}, {7, 2, 70, 2},
  };
  for (const Case& c : cases) {
    const KeptRun kept = store->Keep(
        TestRun(c.seed, {TestGame(1, "P" + std::to_string(c.seed), c.difficulty, c.score)}));
    ASSERT_EQ(1u, kept.entries.size());
    EXPECT_EQ(c.place_when_kept, kept.entries[0].place) << "seed " << c.seed;
  }
  const std::vector<std::string> order = {"P2", "P7", "P5", "P1", "P4", "P6"};
  const auto best = store->Best(2, 10);
  ASSERT_EQ(order.size(), best.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i], best[i].game.name);
    EXPECT_EQ(static_cast<std::int64_t>(i + 1), best[i].place);
  }
  EXPECT_EQ(3u, store->Best(2, 3).size());
  EXPECT_TRUE(store->Best(2, 0).empty());
  EXPECT_TRUE(store->Best(1, 10).empty());
  // A tie is still behind the earlier entry after the later one is sent again.
  EXPECT_EQ(5, store->Keep(TestRun(4, {})).entries.at(0).place);
}

// An address's sends of the last 60 seconds, however many instances noted
// them: each store counts the other's.
TEST(HallStore, CountsAnAddressesSendsOfTheLastMinute) {
  HallDatabase database;
  const auto one = OpenHallStore(database.Address());
  const auto other = OpenHallStore(database.Address());
  EXPECT_EQ(1, one->NoteSend("10.0.0.1", 1000));
  EXPECT_EQ(2, other->NoteSend("10.0.0.1", 1030));
  EXPECT_EQ(1, one->NoteSend("10.0.0.2", 1031));
  EXPECT_EQ(3, one->NoteSend("10.0.0.1", 1059));
  // 1000 is a minute old at 1060.
  EXPECT_EQ(3, other->NoteSend("10.0.0.1", 1060));
  EXPECT_EQ(1, one->NoteSend("10.0.0.1", 1200));
}

}  // namespace

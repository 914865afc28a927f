// A hall kept by an older vexa-hall is brought up to date on opening, its
// runs all still there.
#include <gtest/gtest.h>

#include "hall_database.h"
#include "hall_runs.h"
#include "store/hall_store.h"
#include "store/migrations.h"
#include "store/sql_connection.h"

namespace {

int SchemaVersion(SqlConnection& connection) {
  int version = 0;
  connection.Read([&](SqlSession& session) {
    version = std::stoi(session.Run("SELECT MAX(version) FROM schema_version").at(0).at(0));
  });
  return version;
}

TEST(HallMigrations, BringAnOldHallUpToDateKeepingItsRuns) {
  HallDatabase database;
  {
    // The first schema, with a run kept the way its rows were written then.
    auto old = OpenSqlConnection(database.Address());
    MigrateTo(*old, 1);
    old->Write([](SqlSession& session) {
      session.Run("INSERT INTO recordings (hash, body, version, received) VALUES ($1, $2, $3, $4)",
                  {TestRun(1, {}).hash, SqlBytes{"old body"}, "0.52", "2026-12-31T23:00:00Z"});
      session.Run(
          "INSERT INTO entries (recording, game, line, name, difficulty, speed, score, level,"
          " frames) VALUES ($1, 1, 9, 'Stary', 2, 0, 40, 3, 900)",
          {TestRun(1, {}).hash});
    });
    ASSERT_EQ(1, SchemaVersion(*old));
  }
  const auto store = OpenHallStore(database.Address());
  EXPECT_EQ("old body", store->Recording(TestRun(1, {}).hash));
  EXPECT_EQ(1, store->NoteSend("10.0.0.1", 5000));
  const KeptRun kept = store->Keep(TestRun(2, {TestGame(1, "Novy", 2, 41)}));
  EXPECT_EQ(1, kept.entries.at(0).place);
  const auto best = store->Best(2, 10);
  ASSERT_EQ(2u, best.size());
  EXPECT_EQ("Stary", best[1].game.name);
  EXPECT_EQ(2, best[1].place);

  // Opened again, nothing is applied twice.
  const auto connection = OpenSqlConnection(database.Address());
  EXPECT_EQ(LatestSchemaVersion(), SchemaVersion(*connection));
  MigrateTo(*connection, LatestSchemaVersion());
  EXPECT_EQ(2u, OpenHallStore(database.Address())->Best(2, 10).size());
}

// A hall kept before games had keys, where one game entered twice: from a
// copy saved part way through its visit and from the whole visit. Brought
// up to date, it holds the game once, at its earlier entry's place.
TEST(HallMigrations, NameTheGamesOfAnOldHallKeepingEachOnce) {
  HallDatabase database;
  const std::string visit = "0 table none\n10 down Enter\n20 claim Zuzka\n30 claim Bo\n";
  const std::string partWay = "0 table none\n10 down Enter\n20 claim Zuzka\n20 pass\n20 end\n";
  const std::string other = "0 table x\n5 claim Fero\n";
  {
    auto old = OpenSqlConnection(database.Address());
    MigrateTo(*old, 2);
    old->Write([&](SqlSession& session) {
      for (const auto& [seed, body] : {std::pair{1, partWay}, {2, other}, {3, visit}}) {
        session.Run(
            "INSERT INTO recordings (hash, body, version, received) VALUES ($1, $2, $3, $4)",
            {TestRun(seed, {}).hash, SqlBytes{body}, "0.53", "2027-01-01T05:00:00Z"});
      }
      const auto entry = [&](int seed, int game, int line, const std::string& name, int score) {
        session.Run(
            "INSERT INTO entries (recording, game, line, name, difficulty, speed, score, level,"
            " frames) VALUES ($1, $2, $3, $4, 2, 0, $5, 1, 100)",
            {TestRun(seed, {}).hash, std::int64_t{game}, std::int64_t{line}, name,
             std::int64_t{score}});
      };
      entry(1, 1, 3, "Zuzka", 50);
      entry(2, 1, 2, "Fero", 50);
      entry(3, 1, 3, "Zuzka", 50);
      entry(3, 2, 4, "Bo", 60);
    });
  }
  const auto store = OpenHallStore(database.Address());
  const auto best = store->Best(2, 10);
  ASSERT_EQ(3u, best.size());
  EXPECT_EQ("Bo", best[0].game.name);
  EXPECT_EQ("Zuzka", best[1].game.name);
  EXPECT_EQ(TestRun(1, {}).hash, best[1].recording);
  EXPECT_EQ("Fero", best[2].game.name);
  // Every recording is still there to watch.
  EXPECT_EQ(visit, store->Recording(TestRun(3, {}).hash));

  // A third copy of the visit, saved a little later, finds its game named.
  HallGame zuzka = TestGame(1, "Zuzka", 2, 50);
  zuzka.line = 3;
  const KeptRun copy = store->Keep(
      TestRun(4, {zuzka}, "0 table none\n10 down Enter\n20 claim Zuzka\n25 down Esc\n25 end\n"));
  EXPECT_TRUE(copy.entries.empty());
  ASSERT_EQ(1u, copy.inHall.size());
  EXPECT_EQ(2, copy.inHall[0].place);
}

}  // namespace

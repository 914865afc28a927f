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

}  // namespace

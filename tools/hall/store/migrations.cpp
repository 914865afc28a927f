// The schema's migrations, one list for both databases.
#include "store/migrations.h"

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "store/game_key.h"

namespace {

// {bytes} and {id} are filled in with the database's own words. A migration
// once released never changes: a change of the schema is a new one.
constexpr std::array<std::string_view, 3> migrations = {
    // The recordings, each once by its hash, and their games. The index
    // walks a difficulty best first, ties to the earlier entry.
    "CREATE TABLE recordings (hash TEXT PRIMARY KEY, body {bytes} NOT NULL,"
    " version TEXT NOT NULL, received TEXT NOT NULL);"
    "CREATE TABLE entries ({id}, recording TEXT NOT NULL REFERENCES recordings (hash),"
    " game INTEGER NOT NULL, line INTEGER NOT NULL, name TEXT NOT NULL,"
    " difficulty INTEGER NOT NULL, speed INTEGER NOT NULL, score BIGINT NOT NULL,"
    " level INTEGER NOT NULL, frames BIGINT NOT NULL, UNIQUE (recording, game));"
    "CREATE INDEX entries_by_place ON entries (difficulty, score DESC, id);",
    // The sends of the last minute, by address, for the limit every
    // instance counts alike.
    "CREATE TABLE sends ({id}, address TEXT NOT NULL, sent BIGINT NOT NULL);"
    "CREATE INDEX sends_by_address ON sends (address, sent);"
    "CREATE INDEX sends_by_time ON sends (sent);",
    // Each game by its key (store/game_key.h), made unique once the games
    // already kept have theirs (NameEveryGame).
    "ALTER TABLE entries ADD COLUMN game_key TEXT;",
};
constexpr int gameKeyVersion = 3;

// The games of an older hall named by their keys. A game kept twice (sent
// in a copy saved part way through its visit, then in the whole visit's
// recording) keeps its earlier entry and place; the later one goes.
void NameEveryGame(SqlSession& session) {
  std::set<std::string> named;
  std::string recording;
  std::string body;
  for (const auto& entry : session.Run("SELECT id, line, recording FROM entries ORDER BY id")) {
    if (entry[2] != recording) {
      recording = entry[2];
      body = session.Run("SELECT body FROM recordings WHERE hash = $1", {recording}).at(0).at(0);
    }
    const std::int64_t id = std::stoll(entry[0]);
    const std::string key = GameKey(body, std::stoi(entry[1]));
    if (named.insert(key).second) {
      session.Run("UPDATE entries SET game_key = $1 WHERE id = $2", {key, id});
    } else {
      session.Run("DELETE FROM entries WHERE id = $1", {id});
    }
  }
  session.Run("CREATE UNIQUE INDEX entries_by_game_key ON entries (game_key)");
}

void Replace(std::string& text, std::string_view word, const std::string& by) {
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size())) {
    text.replace(at, word.size(), by);
  }
}

std::string InDialect(std::string_view migration, const SqlDialect& dialect) {
  std::string text(migration);
  Replace(text, "{bytes}", dialect.bytes_type);
  Replace(text, "{id}", dialect.id_column);
  return text;
}

// Runs each statement of TEXT, split at its semicolons (no statement of
// ours holds one inside).
void RunEach(SqlSession& session, const std::string& text) {
  std::string::size_type start = 0;
  for (auto end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
    session.Run(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

int LatestSchemaVersion() {
  return static_cast<int>(migrations.size());
}

void MigrateTo(SqlConnection& connection, int version) {
  for (int next = 1; next <= version && next <= LatestSchemaVersion(); ++next) {
    connection.ChangeSchema([&](SqlSession& session) {
      session.Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)");
      const SqlRows done = session.Run("SELECT COUNT(*) FROM schema_version WHERE version = $1",
                                       {std::int64_t{next}});
      if (done.at(0).at(0) != "0") return;
      RunEach(session, InDialect(migrations[next - 1], connection.Dialect()));
      if (next == gameKeyVersion) NameEveryGame(session);
      session.Run("INSERT INTO schema_version (version) VALUES ($1)", {std::int64_t{next}});
    });
  }
}

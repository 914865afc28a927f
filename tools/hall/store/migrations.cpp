// The schema's migrations, one list for both databases.
#include "store/migrations.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// {bytes} and {id} are filled in with the database's own words. A migration
// once released never changes: a change of the schema is a new one.
constexpr std::array<std::string_view, 2> migrations = {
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
};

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
      session.Run("INSERT INTO schema_version (version) VALUES ($1)", {std::int64_t{next}});
    });
  }
}

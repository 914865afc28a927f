// The hall's storage over either database: one transaction a call, the same
// statements for SQLite and PostgreSQL.
#include "store/sql_hall_store.h"

#include <cstdint>
#include <string>
#include <utility>

#include "store/connection_pool.h"
#include "store/game_key.h"

namespace {

constexpr std::int64_t sendWindowSeconds = 60;

// A game's columns, then the date its recording came.
constexpr const char* gameColumns =
    "e.game, e.line, e.name, e.difficulty, e.speed, e.score, e.level, e.frames, r.received";

// A place is one more than the entries of that difficulty ahead of it: a
// higher score, or the same score kept earlier. Two ranges of the index.
const std::string placedEntries =
    std::string("SELECT ") + gameColumns +
    ", 1 + (SELECT COUNT(*) FROM entries o WHERE o.difficulty = e.difficulty"
    " AND o.score > e.score)"
    " + (SELECT COUNT(*) FROM entries o WHERE o.difficulty = e.difficulty"
    " AND o.score = e.score AND o.id < e.id), e.recording"
    " FROM entries e JOIN recordings r ON r.hash = e.recording";
const std::string placesOfRecording = placedEntries + " WHERE e.recording = $1 ORDER BY e.game";
const std::string placeOfGame = placedEntries + " WHERE e.game_key = $1";

const std::string bestOfDifficulty =
    std::string("SELECT ") + gameColumns +
    ", e.recording FROM entries e JOIN recordings r ON r.hash = e.recording"
    " WHERE e.difficulty = $1 ORDER BY e.score DESC, e.id LIMIT $2";

int Int(const std::string& text) {
  return std::stoi(text);
}
std::int64_t Int64(const std::string& text) {
  return std::stoll(text);
}

// An entry from a row that begins with gameColumns.
HallEntry EntryOf(const std::vector<std::string>& row) {
  HallEntry entry;
  entry.game = {Int(row[0]), Int(row[1]),   row[2],      Int(row[3]),
                Int(row[4]), Int64(row[5]), Int(row[6]), Int64(row[7])};
  entry.date = row[8];
  return entry;
}

// An entry from a row of placedEntries.
HallEntry PlacedEntryOf(const std::vector<std::string>& row) {
  HallEntry entry = EntryOf(row);
  entry.place = Int64(row[9]);
  entry.recording = row[10];
  return entry;
}

std::vector<HallEntry> PlacesOfRecording(SqlSession& session, const std::string& hash) {
  std::vector<HallEntry> entries;
  for (const auto& row : session.Run(placesOfRecording, {hash})) {
    entries.push_back(PlacedEntryOf(row));
  }
  return entries;
}

class SqlHallStore final : public HallStore {
 public:
  explicit SqlHallStore(std::vector<std::unique_ptr<SqlConnection>> connections)
      : pool_(std::move(connections)) {}

  // The recording's row goes in first: a second keeper of the same hash,
  // here or in another instance, waits for the first and then adds nothing.
  // So does a second keeper of the same game in another recording.
  KeptRun Keep(const VerifiedRun& run) override {
    KeptRun kept;
    Write([&](SqlSession& session) {
      kept.already =
          session
              .Run(
                  "INSERT INTO recordings (hash, body, version, received) VALUES ($1, $2, $3, $4)"
                  " ON CONFLICT (hash) DO NOTHING RETURNING hash",
                  {run.hash, SqlBytes{run.body}, run.version, run.received})
              .empty();
      std::vector<std::pair<HallGame, std::string>> known;  // each with its key
      if (!kept.already) {
        for (const HallGame& game : run.games) {
          const std::string key = GameKey(run.body, game.line);
          const bool entered =
              !session
                   .Run(
                       "INSERT INTO entries (recording, game, line, name, difficulty, speed,"
                       " score, level, frames, game_key)"
                       " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"
                       " ON CONFLICT (game_key) DO NOTHING RETURNING id",
                       {run.hash, std::int64_t{game.game}, std::int64_t{game.line}, game.name,
                        std::int64_t{game.difficulty}, std::int64_t{game.speed}, game.score,
                        std::int64_t{game.level}, game.frames, key})
                   .empty();
          if (!entered) known.emplace_back(game, key);
        }
      }
      // Places once this run's games are in.
      kept.entries = PlacesOfRecording(session, run.hash);
      for (const auto& [game, key] : known) {
        kept.inHall.push_back(PlacedEntryOf(session.Run(placeOfGame, {key}).at(0)));
        kept.inHall.back().game = game;
      }
    });
    return kept;
  }

  std::optional<std::vector<HallEntry>> Places(const std::string& hash) override {
    std::optional<std::vector<HallEntry>> places;
    Read([&](SqlSession& session) {
      if (session.Run("SELECT 1 FROM recordings WHERE hash = $1", {hash}).empty()) return;
      places = PlacesOfRecording(session, hash);
    });
    return places;
  }

  // Best first, so a row's place is its position.
  std::vector<HallEntry> Best(int difficulty, int limit) override {
    std::vector<HallEntry> best;
    if (limit <= 0) return best;
    Read([&](SqlSession& session) {
      for (const auto& row :
           session.Run(bestOfDifficulty, {std::int64_t{difficulty}, std::int64_t{limit}})) {
        HallEntry& entry = best.emplace_back(EntryOf(row));
        entry.recording = row[9];
        entry.place = static_cast<std::int64_t>(best.size());
      }
    });
    return best;
  }

  std::optional<std::string> Recording(const std::string& hash) override {
    std::optional<std::string> body;
    Read([&](SqlSession& session) {
      const SqlRows rows = session.Run("SELECT body FROM recordings WHERE hash = $1", {hash});
      if (!rows.empty()) body = rows[0][0];
    });
    return body;
  }

  // Sends older than the window count for nothing any more: each send
  // clears them, so the table holds about a minute of sends.
  int NoteSend(const std::string& address, std::int64_t unix_seconds) override {
    int count = 0;
    const std::int64_t window_start = unix_seconds - sendWindowSeconds;
    Write([&](SqlSession& session) {
      session.Run("DELETE FROM sends WHERE sent <= $1", {window_start});
      session.Run("INSERT INTO sends (address, sent) VALUES ($1, $2)", {address, unix_seconds});
      count = Int(session
                      .Run("SELECT COUNT(*) FROM sends WHERE address = $1 AND sent > $2"
                           " AND sent <= $3",
                           {address, window_start, unix_seconds})
                      .at(0)
                      .at(0));
    });
    return count;
  }

 private:
  void Read(const std::function<void(SqlSession&)>& work) {
    pool_.With([&](SqlConnection& connection) { connection.Read(work); });
  }
  void Write(const std::function<void(SqlSession&)>& work) {
    pool_.With([&](SqlConnection& connection) { connection.Write(work); });
  }

  ConnectionPool pool_;
};

}  // namespace

std::unique_ptr<HallStore> MakeSqlHallStore(
    std::vector<std::unique_ptr<SqlConnection>> connections) {
  return std::make_unique<SqlHallStore>(std::move(connections));
}

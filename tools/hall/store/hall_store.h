// The hall's storage: verified runs and their games, kept in SQLite or
// PostgreSQL with one schema. Every call is one transaction; a run is kept
// whole or not at all, and a recording once by its content hash.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// One finished game of a verified recording, as the replay found it.
struct HallGame {
  int game = 0;  // its number in the recording, from 1
  int line = 0;  // the recording's line that claims it
  std::string name;
  int difficulty = 0;
  int speed = 0;
  std::int64_t score = 0;
  int level = 0;
  std::int64_t frames = 0;
};

// A recording whose claims held, with the games that enter the hall.
struct VerifiedRun {
  std::string hash;      // SHA-256 of the body, lower-case hex
  std::string body;      // the recording's bytes, as sent
  std::string version;   // the heading's program version
  std::string received;  // UTC, ISO 8601: "2027-01-01T05:00:00Z"
  std::vector<HallGame> games;
};

// A game in the hall, with its place among its difficulty's.
struct HallEntry {
  HallGame game;
  std::string recording;   // its recording's hash
  std::string date;        // when the hall received it
  std::int64_t place = 0;  // 1 for the best; ties go to the earlier entry
};

// What keeping a run did: its games at their places, and whether the
// recording was there already (then nothing was added).
struct KeptRun {
  bool already = false;
  std::vector<HallEntry> entries;
  // Its games the hall held already from another copy of their recording
  // (store/game_key.h), never entered twice: each with this run's game and
  // the place and recording of the one in the hall.
  std::vector<HallEntry> inHall;
};

// A fault of the database itself (a full disk, a lost connection): the
// hall answers it as its own error, never as the sender's.
class StoreError : public std::runtime_error {
 public:
  enum class Kind { Full, Unavailable, Other };
  StoreError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class HallStore {
 public:
  virtual ~HallStore() = default;
  // Keeps the run and its games in one transaction. Two callers keeping the
  // same recording at once (two instances on one PostgreSQL) keep it once:
  // the second finds it already there. A game is kept once by its key, the
  // same way, whichever copies of its recording come.
  virtual KeptRun Keep(const VerifiedRun& run) = 0;
  // The best LIMIT entries of one difficulty, best first.
  virtual std::vector<HallEntry> Best(int difficulty, int limit) = 0;
  // A kept recording's games at their places as they stand; none when the
  // hall has no recording by that hash.
  virtual std::optional<std::vector<HallEntry>> Places(const std::string& hash) = 0;
  // A kept recording's bytes.
  virtual std::optional<std::string> Recording(const std::string& hash) = 0;
  // Notes a send from ADDRESS at UNIX_SECONDS and answers how many sends
  // that address made in the 60 seconds up to then, this one included:
  // kept in the database, so every instance counts the same sends.
  virtual int NoteSend(const std::string& address, std::int64_t unix_seconds) = 0;
};

// "postgresql://..." (or "postgres://...") opens PostgreSQL; anything else is
// an SQLite file, made on first open. Either way the schema's migrations
// are brought up to date before it answers.
std::unique_ptr<HallStore> OpenHallStore(const std::string& address);

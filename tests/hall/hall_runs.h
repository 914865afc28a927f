// Verified runs made up for the store's tests: a recording's bytes, a hash
// told apart by its seed, and the games given.
#pragma once

#include <string>
#include <vector>

#include "store/hall_store.h"

inline HallGame TestGame(int number, const std::string& name, int difficulty, std::int64_t score) {
  return {number, 100 + number, name, difficulty, 1, score, 2, 2000 + number};
}

inline VerifiedRun TestRun(int seed, std::vector<HallGame> games, std::string body = {}) {
  VerifiedRun run;
  std::string digits = std::to_string(seed);
  run.hash = std::string(64 - digits.size(), 'a') + digits;
  // Lines enough for each game's claim line, so each game has a key of its own.
  run.body = body.empty() ? "vexa 0.53 format 1\nrun " + digits + "\n" + std::string(200, '\n')
                          : std::move(body);
  run.version = "0.53";
  run.received = "2027-01-01T05:00:" + std::string(seed % 60 < 10 ? "0" : "") +
                 std::to_string(seed % 60) + "Z";
  run.games = std::move(games);
  return run;
}

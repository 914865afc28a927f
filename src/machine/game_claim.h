// What a game ended with: the backend is told it, a recording claims it,
// and a check of a recording compares the two.
#pragma once

#include <cstdint>
#include <string>

struct GameClaim {
  std::int64_t difficulty = 0;
  std::int64_t speed = 0;  // the frame's delay in ms, as RYCHLOST sets it
  std::int64_t score = 0;
  std::int64_t level = 0;
  std::int64_t frames = 0;
  std::int64_t rank = 0;  // in the difficulty's table, 0 when it took none
  std::string name;       // as the table stores it; empty when it took no rank

  bool operator==(const GameClaim&) const = default;
};

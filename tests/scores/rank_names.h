// The names the score tests give the entries they put at ranks 1..10.
#pragma once

#include <string>

// "r1".."r10".
inline std::string RankName(int rank) {
  return "r" + std::to_string(rank);
}

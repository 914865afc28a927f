// The names the score tests give the entries they put at ranks 1..10.
#pragma once

#include <string>

// "r1".."r10".
inline std::string RankName(int rank) {
  std::string name = "r";  // not "r" + string: GCC 12 at -O3 falsely reports an overlapping copy
  return name += std::to_string(rank);
}

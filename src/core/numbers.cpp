// Number texts.
#include "core/numbers.h"

// Widens to int for std::to_string, so -32768 needs no special case.
std::string IntToText(std::int16_t n) {
  return std::to_string(n);
}

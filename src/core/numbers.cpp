// Shared arithmetic: rounding, squared distances, number texts.
#include "core/numbers.h"

#include <cmath>

std::int32_t Round(double value) { return static_cast<std::int32_t>(std::round(value)); }

std::int32_t DistSq(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return Round(dx * dx + dy * dy);
}

std::string IntToText(std::int16_t n) { return std::to_string(n); }

// Shared arithmetic: rounding, squared distances, number texts.
#pragma once

#include <cstdint>
#include <string>

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3). Every range
// test of every body rounds, so it stays inline and off the maths library:
// the fraction left after truncation is exact, and so is the test of a half.
inline std::int32_t Round(double value) {
  const auto whole = static_cast<std::int64_t>(value);
  const double fraction = value - static_cast<double>(whole);
  return static_cast<std::int32_t>(whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0));
}

// Squared distance between two points, rounded to the nearest integer.
inline std::int32_t DistSq(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return Round(dx * dx + dy * dy);
}

// The smaller of DistSq and limit (limit >= 0). Most bodies lie far from
// most obstacles: a sum of squares at the limit or past it rounds to the
// limit or more, so only the near ones pay for the rounding.
inline std::int32_t DistSqAtMost(double x1, double y1, double x2, double y2, std::int32_t limit) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  const double sum = dx * dx + dy * dy;
  if (sum >= limit) return limit;
  const std::int32_t d = Round(sum);
  return d < limit ? d : limit;
}

// Shortest decimal text of a 16-bit number, minus sign in front when negative.
std::string IntToText(std::int16_t n);

// Shared arithmetic: rounding, squared distances, number texts.
#pragma once

#include <cstdint>
#include <string>

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
std::int32_t Round(double value);

// Squared distance between two points, rounded to the nearest integer.
std::int32_t DistSq(double x1, double y1, double x2, double y2);

// Shortest decimal text of a 16-bit number, minus sign in front when negative.
std::string IntToText(std::int16_t n);

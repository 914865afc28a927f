// Reals in the trace: the shortest text that reads back as the same double.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/replay/trace.h"

TEST(FormatReal, LaysOutLikeTheGoldenTraces) {
  struct Case {
    double value;
    const char* text;
  };
  // The pairs 0.0001 and 6.6e-05, and 1234567890123456.0 and 1e+16, lie on either side of the
  // switch to exponents. Whole numbers without an exponent keep ".0", and negative zero keeps its
  // sign.
  for (const Case& c : {Case{0.0, "0.0"},
                        {-0.0, "-0.0"},
                        {400.0, "400.0"},
                        {0.7, "0.7"},
                        {-49.3, "-49.3"},
                        {106.0097, "106.0097"},
                        {0.0001, "0.0001"},
                        {6.602381606407581e-05, "6.602381606407581e-05"},
                        {1e16, "1e+16"},
                        {1234567890123456.0, "1234567890123456.0"},
                        {590.4000000000001, "590.4000000000001"},
                        {-1.0750295857988166, "-1.0750295857988166"}}) {
    EXPECT_EQ(FormatReal(c.value), c.text);
  }
}

TEST(FormatReal, ReadsBackExactly) {
  // The comparison is exact, so one digit too few fails. 5e-324 is the smallest double above zero.
  for (const double value : {0.1, 1.0 / 3.0, -2.0 / 7.0, 1e-300, 123456.789e10, 5e-324}) {
    EXPECT_EQ(std::strtod(FormatReal(value).c_str(), nullptr), value) << FormatReal(value);
  }
}

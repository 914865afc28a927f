// The replay trace: one JSON line per Delay with the world as it stands.
#pragma once

#include <cstdint>
#include <string>

// The shortest decimal that reads back as the same double, laid out as
// 0.0097, 400.0 or 6.602381606407581e-05.
std::string FormatReal(double value);
// The same, at the end of out.
void AppendReal(std::string& out, double value);

// The trace line of the Delay that ended at time t, without its line break,
// at the end of line.
void AppendTraceLine(std::string& line, std::uint32_t t);

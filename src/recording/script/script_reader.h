// Reading replay scripts and recordings: key events, typed text, screenshots
// and the rest at given times of the replay clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

#include "recording/script/script_event.h"

// A line's bytes without its line break, and a whole script's: a session of
// many hours takes a few MiB; a `type` line of thousands of characters fits.
constexpr std::size_t maxScriptLineBytes = 64 * 1024;
constexpr std::uint64_t maxScriptBytes = 16 * 1024 * 1024;

// Fills script, or returns false with "line N: reason" in error and only
// the heading read before it in script, so that a recording of another
// version can be told from a broken one. A recording's last line without
// its line break is left out (cutOffLine).
bool ParseScript(std::istream& in, ReplayScript& script, std::string& error);

// Replay scripts: scripted key presses, typed text and screenshots at given
// times of the virtual clock.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

struct ReplayScript {
  std::vector<ScriptEvent> events;  // in the order they are carried out
  std::uint32_t lastLineTime = 0;   // T of the script's last line
};

// Fills script, or returns false with "line N: reason" in error.
bool ParseScript(std::istream& in, ReplayScript& script, std::string& error);

// Reading replay scripts and recordings: key events, typed text, screenshots
// and the rest at given times of the replay clock.
#pragma once

#include <istream>
#include <string>

#include "platform/script/script_event.h"

// Fills script, or returns false with "line N: reason" in error.
bool ParseScript(std::istream& in, ReplayScript& script, std::string& error);

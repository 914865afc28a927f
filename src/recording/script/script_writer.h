// Writing recordings: each event as the line that the script reader reads
// back as the same event.
#pragma once

#include <string>

#include "recording/script/script_event.h"

// The event's line, ended by a line break. A key event is written as `down`
// or `up` where those give the same characters, otherwise as `key`.
std::string ScriptLine(const ScriptEvent& event);

// A recording's first line: the high-score file it started from.
std::string TableLine(const StartingTable& table);

// The line of a pace mark.
std::string WallLine(const PaceMark& mark);

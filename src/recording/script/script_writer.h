// Writing recordings: each event as the line that the script reader reads
// back as the same event.
#pragma once

#include <string>

#include "recording/script/script_event.h"

// The event's line, ended by a line break. A key event is written as `down`
// or `up` where those give the same characters, otherwise as `key`.
std::string ScriptLine(const ScriptEvent& event);

// A recording's first lines: the program that made it and the version of
// its lines.
std::string HeadingLines(const RecordingHeading& heading);

// The high-score file a recording started from, after its heading.
std::string TableLine(const StartingTable& table);

// The line of a pace mark.
std::string WallLine(const PaceMark& mark);

// The line of a game's end, at the time of the pass it ended in.
std::string ClaimText(std::uint32_t time, const GameClaim& claim);

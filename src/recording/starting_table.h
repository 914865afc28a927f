// The high-score file a recorded session started from: taken when the
// program has loaded it, checked when a recording is read, and laid out
// again where the session is to run once more.
#pragma once

#include <string>

#include "recording/script/script_event.h"

// The table just loaded: its bytes, or none when there was no file to read.
StartingTable LoadedTable(bool fromFile);

// "line N: what is wrong" with the script's table, or "" when it has none or
// it is a whole file.
std::string StartingTableProblem(const ReplayScript& script);

// "" when directory holds nothing named vexa.dat, where a recording's table
// can be laid out; else the line that says so.
std::string TablePlaceProblem(const std::string& directory);

// Makes directory/vexa.dat what the session found: the table's bytes, or no
// file. Never takes the place of anything there: that, and a table that
// cannot be written, return false with the reason.
bool LayOutStartingTable(const StartingTable& table, const std::string& directory,
                         std::string& error);

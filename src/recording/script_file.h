// A replay script or recording read from its file (or from memory), as vexa-replay and
// vexa --play take it.
#pragma once

#include <string>

#include "recording/script/script_event.h"

// Reads and checks the whole file, table and all. Returns false with
// "PATH: reason" (a line number where one is to blame) in error. A
// recording's unfinished last line, left out, is said on standard error.
bool ReadScriptFile(const std::string& path, ReplayScript& script, std::string& error);
// The same for a recording already in memory (one a link held), named name.
bool ReadScriptText(const std::string& name, const std::string& text, ReplayScript& script,
                    std::string& error);

// The file's text, to be checked as a whole: no more of it than one byte
// past the largest script, so that one too long is still told as such.
// Returns false with "PATH: reason" in error when it cannot be read.
bool ReadScriptFileText(const std::string& path, std::string& text, std::string& error);

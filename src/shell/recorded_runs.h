// The program run with a recording: written down as it is played (vexa
// --record, and every visit to the page), or shown from one (vexa --play).
#pragma once

#include <string>

#include "machine/backend.h"

// Opens path for the recording first: one that cannot be written, or that
// is the high-score file (by its name or a link), ends with status 2 and a
// report, before anything else happens.
int RunRecorded(Backend& live, const std::string& path);

// The lines a copy of the recording under way, saved now, ends with (its
// `end`); empty when nothing is being recorded.
std::string RecordingEndLines();

// Reads the recording first: one that cannot be read or is malformed ends
// with status 2 and the line and what is wrong, before anything else
// happens. The program then runs on its events from its own table, kept in
// a directory of its own that is removed at the end; those of playbacks
// ended by force are swept first.
// The viewer's keys may ask for an earlier game: the program then starts
// afresh in the same screen, from the recording's table again.
int RunPlayback(Backend& live, const std::string& path);
// The same for a recording's text already in memory, named name in reports.
int RunPlaybackOfText(Backend& live, const std::string& name, const std::string& text);

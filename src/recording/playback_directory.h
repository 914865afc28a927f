// The private directories `vexa --play` keeps a recording's table in:
// TMP/vexa-play.tmp-PID-N, by the process that made them, so that what a
// playback ended by force left behind is swept once its process is gone.
#pragma once

#include <string>

// Removes the playback directories of processes no longer alive, with
// everything in them; those of live processes, and every other name, stay.
void RemoveDeadPlaybackDirectories();
// A new empty directory of this process's; empty, with the reason in error,
// when none could be made.
std::string MakePlaybackDirectory(std::string& error);

// The file a save writes before it takes the place of the table's file.
#pragma once

#include "host/files.h"

// The new file is unnamed until it is whole where the file system offers
// that (Linux's O_TMPFILE), so a run that dies while writing leaves nothing
// behind; elsewhere it is named TARGET.tmp-PID-N from the start.

// Creates the temporary for target in target's directory; false with
// errno set.
bool CreateSaveTemporary(const char* target, Replacement& temporary);
// Gives a whole unnamed temporary its name, ready to be renamed over target;
// a named one keeps its own. Returns 0 or the error number.
int NameSaveTemporary(const char* target, Replacement& temporary);
// Removes the named temporaries of target that runs no longer alive left
// behind; those of live processes, and every other file, stay.
void RemoveDeadTemporaries(const char* target);

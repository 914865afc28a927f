// The running processes, as far as the files they leave behind need them:
// a leftover named after its owner is swept once that owner has ended.
#pragma once

// This process's number on its host.
long OwnProcessId();
// True when no process of that number runs any longer; one that may not be
// looked at is alive.
bool ProcessEnded(long id);

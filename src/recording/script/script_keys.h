// A script's keyboard lines carried out: the same for vexa-replay, whose
// events go in through the keyboard's door (a recorder may stand there), and
// for a playback, whose own go in past it.
#pragma once

#include "recording/script/script_event.h"

enum class KeyEntry { throughDoor, pastDoor };

// Key, unbound, letgo, set and clear lines take effect; quit ends the
// program; shot and pass lines do nothing here.
void TakeScriptLine(const ScriptEvent& event, KeyEntry entry);

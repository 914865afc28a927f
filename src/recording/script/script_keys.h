// A script's keyboard lines carried out: the same for vexa-replay, whose
// events go in through the keyboard's door (a recorder may stand there), and
// for a playback, whose own go in past it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "recording/script/script_event.h"

enum class KeyEntry { throughDoor, pastDoor };

// Key, unbound, letgo, set and clear lines take effect; quit ends the
// program; shot and pass lines do nothing here.
// The recording's `end` reached: it was saved there with the session going
// on, so the run ends with status 0, the games finished before it counted on
// standard error unless quiet.
[[noreturn]] void StopAtSavedEnd(std::uint32_t time, std::size_t gamesFinished, bool quiet);

void TakeScriptLine(const ScriptEvent& event, KeyEntry entry);

// A script's keyboard lines, through the keyboard's door or past it.
#include "recording/script/script_keys.h"

#include <cstdio>

#include "machine/backend.h"
#include "machine/keyboard.h"

// Turns script lines into calls on the keyboard, and ends the run where a recording was saved. The
// entry chosen by the caller picks between two matching sets of functions: the plain ones go
// through the door, the Apply ones past it. Neither a quit nor a saved end returns to the caller:
// the first leaves as an exception, the second through EndProgram.
void StopAtSavedEnd(std::uint32_t time, std::size_t gamesFinished, bool quiet) {
  if (!quiet) {
    // Pushes out what standard output still buffers, so that it comes before the report when both
    // streams go to one place.
    std::fflush(stdout);
    std::fprintf(stderr, "recording saved at %u ms, the session going on; %zu %s finished\n", time,
                 gamesFinished, gamesFinished == 1 ? "game" : "games");
  }
  EndProgram(0);
}

void TakeScriptLine(const ScriptEvent& event, KeyEntry entry) {
  const bool door = entry == KeyEntry::throughDoor;
  switch (event.kind) {
    case ScriptEvent::Kind::key:
      door ? KeyEvent(event.scanByte, event.chars) : ApplyKeyEvent(event.scanByte, event.chars);
      break;
    case ScriptEvent::Kind::unbound:
      door ? TypingEvent(event.chars) : ApplyTypingEvent(event.chars);
      break;
    case ScriptEvent::Kind::letGo:
    case ScriptEvent::Kind::letGoPause: {
      // Both kinds let go of the keys; they differ only in this flag.
      const bool pause = event.kind == ScriptEvent::Kind::letGoPause;
      door ? LoseKeyboard(pause) : ApplyLoseKeyboard(pause);
      break;
    }
    case ScriptEvent::Kind::set:
    case ScriptEvent::Kind::clear: {
      const bool held = event.kind == ScriptEvent::Kind::set;
      door ? CorrectKey(event.scanByte, held) : ApplyCorrectKey(event.scanByte, held);
      break;
    }
    case ScriptEvent::Kind::quit:
      throw QuitRequest{};
    case ScriptEvent::Kind::shot:
    case ScriptEvent::Kind::pass:
    case ScriptEvent::Kind::type:  // the feed hands out its keys instead
    case ScriptEvent::Kind::end:   // the backend stops at it
      break;
  }
}

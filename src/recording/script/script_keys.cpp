// A script's keyboard lines, through the keyboard's door or past it.
#include "recording/script/script_keys.h"

#include "machine/backend.h"
#include "machine/keyboard.h"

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
      break;
  }
}

// Showing a recording: its events at their passes, the player's keys kept out.
#include "platform/playback.h"

#include <utility>

#include "platform/console.h"

Playback::Playback(Backend& liveBackend, std::vector<ScriptEvent> events)
    : BackendWrapper(liveBackend), feed(std::move(events)) {
  UseKeyDoor(this);
}

Playback::~Playback() {
  UseKeyDoor(nullptr);
}

void Playback::SleepUntil(std::uint32_t ms) {
  live.SleepUntil(ms);
  TakeRecorded();
}

void Playback::WaitPass() {
  live.WaitPass();
  TakeRecorded();
}

void Playback::KeyEvent(std::uint8_t scanByte, std::string_view) {
  if (scanByte == keyEsc) stopAsked = true;
}

void Playback::TakeRecorded() {
  if (stopAsked) throw QuitRequest{};
  feed.Feed(ReplayClockMs(), Take);
}

void Playback::Take(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::key:
      ApplyKeyEvent(event.scanByte, event.chars);
      break;
    case ScriptEvent::Kind::unbound:
      ApplyTypingEvent(event.chars);
      break;
    case ScriptEvent::Kind::letGo:
    case ScriptEvent::Kind::letGoPause:
      ApplyLoseKeyboard(event.kind == ScriptEvent::Kind::letGoPause);
      break;
    case ScriptEvent::Kind::quit:
      throw QuitRequest{};
    case ScriptEvent::Kind::shot:  // only vexa-replay writes the recording's pictures
    case ScriptEvent::Kind::pass:
      break;
  }
}

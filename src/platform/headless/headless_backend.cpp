// The virtual clock and the scripted keyboard.
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <utility>

#include "platform/keyboard.h"

// Runs the program from a script on a clock that moves only when the program sleeps or waits.
// SleepUntil and WaitPass both go through AdvanceTo, which checks the stop limit, moves the clock
// and lets the feed hand events to Take. Schedule replaces the whole feed.
void HeadlessBackend::Schedule(std::vector<ScriptEvent> script) {
  feed = ScriptFeed(std::move(script));
}

void HeadlessBackend::StopAfter(std::uint32_t limitMs, std::uint32_t lastLineMs) {
  stopLimit = limitMs;
  lastLine = lastLineMs;
}

bool HeadlessBackend::OpenScreen(std::string&) {
  return true;
}

void HeadlessBackend::SleepUntil(std::uint32_t ms) {
  AdvanceTo(ms);
  if (onDelay) onDelay(clock);
}

void HeadlessBackend::WaitPass() {
  // One virtual millisecond a pass, so a loop that only waits still gets to later events and to
  // the limit.
  AdvanceTo(clock + 1);
}

void HeadlessBackend::AdvanceTo(std::uint32_t ms) {
  // With a limit of 500, a sleep until 500 goes through and one until 501 ends the program before
  // the clock moves or an event is fed.
  if (stopLimit && ms > *stopLimit) {
    std::fflush(stdout);
    std::fprintf(stderr, "script ended at %u ms\n", lastLine);
    EndProgram(3);
  }
  // A time already past leaves the clock alone, but the feed is still asked.
  if (ms > clock) clock = ms;
  feed.Feed(clock, [this](const ScriptEvent& event) { Take(event); });
}

void HeadlessBackend::Take(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::key:
      KeyEvent(event.scanByte, event.chars);
      break;
    case ScriptEvent::Kind::unbound:
      TypingEvent(event.chars);
      break;
    case ScriptEvent::Kind::letGo:
    case ScriptEvent::Kind::letGoPause:
      LoseKeyboard(event.kind == ScriptEvent::Kind::letGoPause);
      break;
    case ScriptEvent::Kind::set:
    case ScriptEvent::Kind::clear:
      CorrectKey(event.scanByte, event.kind == ScriptEvent::Kind::set);
      break;
    case ScriptEvent::Kind::shot:
      if (onShot) onShot(event.shotName);
      break;
    case ScriptEvent::Kind::quit:
      // Leaves through AdvanceTo, so onDelay is not called for that sleep.
      throw QuitRequest{};
    case ScriptEvent::Kind::pass:
      break;  // never handed out
  }
}

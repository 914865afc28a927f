// The virtual clock and the scripted keyboard.
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <utility>

#include "platform/keyboard.h"

void HeadlessBackend::Schedule(std::vector<ScriptEvent> script) {
  events = std::move(script);
  nextEvent = 0;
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
  AdvanceTo(clock + 1);
}

void HeadlessBackend::AdvanceTo(std::uint32_t ms) {
  if (stopLimit && ms > *stopLimit) {
    std::fflush(stdout);
    std::fprintf(stderr, "script ended at %u ms\n", lastLine);
    EndProgram(3);
  }
  if (ms > clock) clock = ms;
  while (nextEvent < events.size() && events[nextEvent].time <= clock) {
    const ScriptEvent& event = events[nextEvent++];
    if (event.kind == ScriptEvent::Kind::key) {
      KeyEvent(event.scanByte, event.chars);
    } else if (onShot) {
      onShot(event.shotName);
    }
  }
}

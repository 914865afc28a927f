// The virtual clock and the scripted keyboard.
#include "backends/headless/headless_backend.h"

#include <cstdio>
#include <utility>

#include "recording/script/script_keys.h"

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

// Steps one millisecond, so a loop that waits without Delay still moves the clock towards the next
// scripted event; onDelay is not called here.
void HeadlessBackend::WaitPass() {
  AdvanceTo(clock + 1);
}

void HeadlessBackend::AdvanceTo(std::uint32_t ms) {
  // Checked before the clock moves, so it never passes the limit; reaching the limit exactly is
  // still allowed.
  if (stopLimit && ms > *stopLimit) {
    ranOut = true;
    std::fflush(stdout);
    if (!quiet) std::fprintf(stderr, "script ended at %u ms\n", lastLine);
    EndProgram(3);
  }
  // A time already gone by leaves the clock where it is, but the feed is still asked at the
  // present time.
  if (ms > clock) clock = ms;
  feed.Feed(clock, [this](const ScriptEvent& event) { Take(event); });
}

void HeadlessBackend::Take(const ScriptEvent& event) {
  if (event.kind == ScriptEvent::Kind::shot) {
    if (onShot) onShot(event.shotName);
    return;
  }
  if (event.kind == ScriptEvent::Kind::end) {
    // Set ahead of the call, so ReachedEnd() is true even if that call does not return.
    reachedEnd = true;
    StopAtSavedEnd(event.time, gamesEnded.size(), quiet);
  }
  TakeScriptLine(event, KeyEntry::throughDoor);
}

// Showing a recording: its events at their passes, the player's keys kept out.
#include "platform/playback.h"

#include <algorithm>
#include <utility>

#include "platform/console.h"
#include "platform/script/script_keys.h"

Playback::Playback(Backend& liveBackend, std::vector<ScriptEvent> events,
                   std::vector<PaceMark> marks)
    : BackendWrapper(liveBackend), feed(std::move(events)), pace(std::move(marks)) {
  UseKeyDoor(this);
}

Playback::~Playback() {
  UseKeyDoor(nullptr);
}

void Playback::SleepUntil(std::uint32_t ms) {
  SleepAtPace(ms);
  TakeRecorded();
}

// Not the window's own wait pass, which sleeps until an event comes: the
// player's keys never end it here, and the recording's are due by the clock.
void Playback::WaitPass() {
  SleepAtPace(live.NowMs());
  TakeRecorded();
}

void Playback::SleepAtPace(std::uint32_t ms) {
  const std::uint32_t now = ReplayClockMs();
  for (; nextMark < pace.size() && pace[nextMark].time <= now; ++nextMark) {
    lead = std::int64_t{pace[nextMark].sessionMs} - pace[nextMark].time;
  }
  const std::int64_t sessionMs = now + lead;
  live.SleepUntil(static_cast<std::uint32_t>(std::max<std::int64_t>(ms, sessionMs)));
}

void Playback::KeyEvent(std::uint8_t scanByte, std::string_view) {
  if (scanByte == keyEsc) stopAsked = true;
}

void Playback::TakeRecorded() {
  if (stopAsked) throw QuitRequest{};
  // Its pictures are vexa-replay's to write.
  feed.Feed(ReplayClockMs(), [this](const ScriptEvent& event) {
    if (event.kind == ScriptEvent::Kind::end) StopAtSavedEnd(event.time, gamesEnded, false);
    TakeScriptLine(event, KeyEntry::pastDoor);
  });
}

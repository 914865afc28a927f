// Handing out a script's events pass by pass.
#include "platform/script/script_feed.h"

void ScriptFeed::Feed(std::uint32_t ms, const std::function<void(const ScriptEvent&)>& take) {
  while (next < events.size() && events[next].time <= ms) {
    const ScriptEvent& event = events[next++];
    if (event.kind == ScriptEvent::Kind::pass) return;
    take(event);
  }
}

// Handing out a script's events pass by pass.
#include "recording/script/script_feed.h"

#include "recording/script/script_words.h"

// Merges two sources by time: the script's lines, read through next, and the texts being typed,
// each held in a queue as its one coming press or release. Feed draws from Next until nothing is
// due or a `pass` turns up; that `pass` is used up, so the following call carries on behind it.
// Both sources move on before take sees an event, so one that throws is not handed out again.
void ScriptFeed::Feed(std::uint32_t ms, const std::function<void(const ScriptEvent&)>& take) {
  ScriptEvent event;
  while (Next(ms, event)) {
    if (event.kind == ScriptEvent::Kind::pass) return;
    take(event);
  }
}

bool ScriptFeed::Next(std::uint32_t ms, ScriptEvent& event) {
  for (;;) {
    const bool lineDue = next < events.size() && events[next].time <= ms;
    const bool typedDue = !typing.empty() && typing.top().time <= ms;
    if (!lineDue && !typedDue) return false;
    if (lineDue && (!typedDue || events[next].time < typing.top().time)) {
      const ScriptEvent& line = events[next];
      if (line.kind != ScriptEvent::Kind::type) {
        event = events[next++];
        return true;
      }
      // An empty text must stay out of the queue, as its step 0 would read a character that isn't
      // there.
      if (!line.chars.empty()) typing.push({line.time, next, 0});
      ++next;
      continue;
    }
    // A typed key at the same time as a later line comes first: its line
    // was earlier.
    Typing typed = typing.top();
    typing.pop();
    const ScriptEvent& line = events[typed.line];
    const char ch = line.chars[typed.step / 2];
    const auto code = TypedKeyCode(ch).value_or(0);
    event = typed.step % 2 == 0
                ? ScriptEvent{typed.time, ScriptEvent::Kind::key, code, std::string(1, ch), {}}
                : ScriptEvent{typed.time,
                              ScriptEvent::Kind::key,
                              static_cast<std::uint8_t>(code | 0x80),
                              {},
                              {}};
    // A press is followed by its release after typeHoldMs, and a release by the next press after
    // the rest of typeStepMs, so presses stay typeStepMs apart.
    const std::uint32_t gap = typed.step % 2 == 0 ? typeHoldMs : typeStepMs - typeHoldMs;
    if (typed.step + 1 < line.chars.size() * 2)
      typing.push({typed.time + gap, typed.line, typed.step + 1});
    return true;
  }
}

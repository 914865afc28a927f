// A script's events handed out pass by pass, as the replay clock reaches
// them: each pass gets those at or before its time, in their order, up to
// the next `pass` line, which holds the rest back for a later pass. A
// `type` event is handed out as its keys' presses and releases, among the
// lines after it by their times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "recording/script/script_event.h"

class ScriptFeed {
 public:
  ScriptFeed() = default;
  // Events in time order; equal times keep their order.
  explicit ScriptFeed(std::vector<ScriptEvent> script) : events(std::move(script)) {}

  // The share of a pass whose clock shows ms, each given to take (never a
  // `pass` or a `type` event). take may throw: the events after the one it
  // threw at wait.
  void Feed(std::uint32_t ms, const std::function<void(const ScriptEvent&)>& take);

 private:
  // A `type` event under way: the next of its keys' presses and releases.
  struct Typing {
    std::uint32_t time;  // of that press or release
    std::size_t line;    // the `type` event's place in events
    std::size_t step;    // 2k for the k-th character's press, 2k + 1 for its release

    // Earliest first; at equal times, the earlier line's first.
    bool operator>(const Typing& other) const {
      return time != other.time ? time > other.time : line > other.line;
    }
  };

  // The next of the events and typed keys by time, then line, if any is due
  // at ms; a `type` event on the way only starts its typing.
  bool Next(std::uint32_t ms, ScriptEvent& event);

  std::vector<ScriptEvent> events;
  std::size_t next = 0;
  std::priority_queue<Typing, std::vector<Typing>, std::greater<>> typing;
};

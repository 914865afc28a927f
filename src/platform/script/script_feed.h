// A script's events handed out pass by pass, as the replay clock reaches
// them: each pass gets those at or before its time, in their order, up to
// the next `pass` line, which holds the rest back for a later pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/script/script_event.h"

class ScriptFeed {
 public:
  ScriptFeed() = default;
  // Events in time order; equal times keep their order.
  explicit ScriptFeed(std::vector<ScriptEvent> script) : events(std::move(script)) {}

  // The share of a pass whose clock shows ms, each given to take (never a
  // `pass` event). take may throw: the events after the one it threw at wait.
  void Feed(std::uint32_t ms, const std::function<void(const ScriptEvent&)>& take);

 private:
  std::vector<ScriptEvent> events;
  std::size_t next = 0;
};

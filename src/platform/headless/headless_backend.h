// A screen that is never shown, a virtual clock and key events from a list:
// the backend of vexa-replay and the tests. Everything runs exactly the same
// on every host.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"

struct ScriptEvent {
  enum class Kind { key, shot };
  std::uint32_t time = 0;
  Kind kind = Kind::key;
  std::uint8_t scanByte = 0;  // key: set-1 make or break code
  std::string chars;          // key: what it puts in the keyboard buffer
  std::string shotName;       // shot: the PNG's name
};

class HeadlessBackend : public Backend {
 public:
  // Events in time order; equal times keep their order.
  void Schedule(std::vector<ScriptEvent> script);
  // The clock may not pass this time: the program ends with status 3.
  void StopAfter(std::uint32_t limitMs, std::uint32_t lastLineMs);

  // Called after every Delay has advanced the clock.
  std::function<void(std::uint32_t)> onDelay;
  // Called for every shot event.
  std::function<void(const std::string&)> onShot;

  bool OpenScreen(std::string& failure) override;
  void CloseScreen() override {}
  std::uint32_t NowMs() override { return clock; }
  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  bool ConsoleInColour() override { return false; }

 private:
  void AdvanceTo(std::uint32_t ms);

  std::uint32_t clock = 0;
  std::vector<ScriptEvent> events;
  std::size_t nextEvent = 0;
  std::optional<std::uint32_t> stopLimit;
  std::uint32_t lastLine = 0;
};

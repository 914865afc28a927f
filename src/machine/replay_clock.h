// The pace of Delay, and the clock vexa-replay runs the program on. A live
// run keeps that clock beside the real one, so a recording can say at which
// pass each key event went in.
#pragma once

#include <cstdint>

// Every frame and menu pass takes at least this much plus its own delay.
inline constexpr std::uint32_t frameFloorMs = 10;

// When a Delay of ms begun at now ends, the one before it having ended at
// previousEnd (0 before the first).
std::uint32_t DelayEnd(std::uint32_t now, std::uint32_t previousEnd, std::uint16_t ms);

// vexa-replay's clock: each Delay ends at DelayEnd, each wait pass adds 1 ms.
class ReplayClock {
 public:
  std::uint32_t Now() const { return now; }
  void Delay(std::uint16_t ms);
  void WaitPass() { ++now; }

 private:
  std::uint32_t now = 0;
  std::uint32_t previousDelayEnd = 0;
};

// The pace of Delay and vexa-replay's clock.
#include "machine/replay_clock.h"

#include <algorithm>

std::uint32_t DelayEnd(std::uint32_t now, std::uint32_t previousEnd, std::uint16_t ms) {
  return std::max(now, previousEnd + frameFloorMs) + ms;
}

void ReplayClock::Delay(std::uint16_t ms) {
  now = DelayEnd(now, previousDelayEnd, ms);
  previousDelayEnd = now;
}

// The watched session's clock at its speed.
#include "recording/watch_pace.h"

#include <algorithm>

void WatchPace::StartAt(std::uint32_t liveMs, std::uint32_t sessionMs) {
  liveOrigin = liveMs;
  sessionOrigin = sessionMs;
}

void WatchPace::Faster(std::uint32_t liveMs, std::uint32_t sessionMs) {
  StartAt(liveMs, sessionMs);
  speed = std::min(speed + 1, speeds.size() - 1);
}

void WatchPace::Slower(std::uint32_t liveMs, std::uint32_t sessionMs) {
  StartAt(liveMs, sessionMs);
  if (speed > 0) --speed;
}

std::uint32_t WatchPace::DueAt(std::uint32_t sessionMs) const {
  // A session clock behind the origin (a pace mark going back) is due now.
  const std::uint32_t ahead = sessionMs > sessionOrigin ? sessionMs - sessionOrigin : 0;
  return liveOrigin + ahead / std::max<std::uint32_t>(speeds[speed], 1);
}

std::string_view WatchPace::SpeedName() const {
  constexpr std::array<std::string_view, speeds.size()> names{"×1", "×2", "×4", "×16",
                                                              "as fast as it goes"};
  return names[speed];
}

// The pace of a watched recording: the session's own clock shown at a
// chosen speed, from the live moment the speed was last set or the watching
// last resumed, or as fast as the machine goes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class WatchPace {
 public:
  // Times the session's clock runs faster than its own pace; 0: as fast as
  // it goes.
  static constexpr std::array<std::uint32_t, 5> speeds{1, 2, 4, 16, 0};

  // Counted from here on: the live clock at the session's clock.
  void StartAt(std::uint32_t liveMs, std::uint32_t sessionMs);
  void Faster(std::uint32_t liveMs, std::uint32_t sessionMs);
  void Slower(std::uint32_t liveMs, std::uint32_t sessionMs);

  bool AsFastAsItGoes() const { return speeds[speed] == 0; }
  // The live time at which the session's clock reaches sessionMs.
  std::uint32_t DueAt(std::uint32_t sessionMs) const;
  // "×4", or "as fast as it goes".
  std::string_view SpeedName() const;

 private:
  std::size_t speed = 0;
  std::uint32_t liveOrigin = 0;
  std::uint32_t sessionOrigin = 0;
};

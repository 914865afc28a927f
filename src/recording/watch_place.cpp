// The watched recording's place in words.
#include "recording/watch_place.h"

namespace {

std::string Clock(std::uint32_t seconds) {
  // Of 65 seconds, 65 % 60 / 10 gives 0 and 65 % 10 gives 5, so the text is 1:05. The ones need no
  // % 60 since 60 is a multiple of 10. Minutes never turn into hours: 3600 is 60:00.
  const std::uint32_t tens = seconds % 60 / 10;
  const std::uint32_t ones = seconds % 10;
  std::string text = std::to_string(seconds / 60) + ":";
  text += static_cast<char>('0' + tens);
  text += static_cast<char>('0' + ones);
  return text;
}

}  // namespace

std::string WatchPlaceText(const WatchPlace& place) {
  std::string text;
  // The level is told only during a game.
  if (place.playing) {
    text = "game " + std::to_string(place.game) + ", level " + std::to_string(place.level);
  } else if (place.game == 0) {
    text = "menu";
  } else {
    text = "menu after game " + std::to_string(place.game);
  }
  text += ", " + Clock(place.seconds) + " of " + Clock(place.totalSeconds) + ", ";
  text += place.speed;
  if (place.skipping) text += ", skipping";
  if (place.paused) text += ", paused";
  return text;
}

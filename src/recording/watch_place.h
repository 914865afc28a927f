// Where a watched recording is: the game, its level and the session's time,
// as the window's title and the page's panel show it, outside the picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct WatchPlace {
  int game = 0;  // games begun so far; 0 in the menu before the first
  bool playing = false;
  int level = 0;
  std::uint32_t seconds = 0;       // of the session's clock
  std::uint32_t totalSeconds = 0;  // of the whole recording
  std::string_view speed;
  bool paused = false;
  bool skipping = false;

  bool operator==(const WatchPlace&) const = default;
};

// "game 2, level 3, 1:05 of 12:40, ×4", or "menu after game 2, ...".
std::string WatchPlaceText(const WatchPlace& place);

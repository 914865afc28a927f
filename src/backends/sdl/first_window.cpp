// The first window's size, place and picture.
#include "backends/sdl/first_window.h"

#include <algorithm>

#include "backends/sdl/window_rules.h"
#include "machine/graphics.h"

namespace {

// The window's frame, which no display reports before the window is there:
// its share of the usable height left for the title bar.
constexpr int frameShare = 16;

// Touching edges count as inside: x 0 with width 1366 fits an area 1366 wide.
bool Inside(const WindowPlace& place, const Area& area) {
  return place.x >= area.x && place.y >= area.y &&
         static_cast<long>(place.x) + place.width <= static_cast<long>(area.x) + area.width &&
         static_cast<long>(place.y) + place.height <= static_cast<long>(area.y) + area.height;
}

// Without `whole` only the sizes are compared, wherever the place lies; with no displays the
// answer is false.
bool FitsADisplay(const WindowPlace& place, const std::vector<Area>& displays, bool whole) {
  return std::any_of(displays.begin(), displays.end(), [&](const Area& area) {
    if (whole) return Inside(place, area);
    return place.width <= area.width && place.height <= area.height;
  });
}

}  // namespace

bool WholeFactorLeavesScreenEmpty(int width, int height) {
  if (width < screenWidth || height < screenHeight) return false;
  // At 1366 x 768 the factor is 1 and 1440 <= 1536 holds; at 1920 x 1080 a factor of 2 gives 2880
  // <= 2160, which does not.
  return 3 * screenHeight * ScaleFactor(width, height) <= 2 * height;
}

FirstWindow ChooseFirstWindow(const WindowOptions& options, const std::optional<WindowPlace>& kept,
                              const Screens& screens) {
  FirstWindow first;
  const bool fillsBetter =
      WholeFactorLeavesScreenEmpty(screens.bounds.width, screens.bounds.height);
  // A scale the player chose turns off the automatic fill, but not a fill asked for in the
  // options.
  first.fill = options.fill || (!options.scaleChosen && fillsBetter);
  first.fullscreen = options.fullscreen;
  if (kept && !options.fullscreenChosen) first.fullscreen = kept->fullscreen;
  // Only the size has to fit here; the corner is tested below, once the final size is known.
  if (kept && !options.scaleChosen && FitsADisplay(*kept, screens.others, false)) {
    first.width = kept->width;
    first.height = kept->height;
  } else if (first.fill && !options.scaleChosen) {
    const int height = screens.usable.height - screens.usable.height / frameShare;
    // A height of whole thirds, so that the picture fills it exactly at 4:3.
    const int fitting = std::max(screenHeight, std::min(height, screens.usable.width * 3 / 4));
    // A usable area of 1366 x 728 leaves 728 - 45 = 683, cut to 681, and so a width of 908.
    first.height = fitting - fitting % 3;
    first.width = first.height * 4 / 3;
  } else {
    const int factor = std::min(std::clamp(options.scale, 1, largestScale),
                                ScaleFactor(screens.usable.width, screens.usable.height));
    first.width = screenWidth * factor;
    first.height = screenHeight * factor;
  }
  if (kept) {
    // The kept corner is tried with the size just chosen, which may differ from the kept one; if
    // that spills over every display, the place stays empty.
    WindowPlace place{kept->x, kept->y, first.width, first.height, first.fullscreen};
    if (FitsADisplay(place, screens.others, true)) first.place = place;
  }
  return first;
}

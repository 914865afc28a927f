// Scale factor and screenshot names.
#include "backends/sdl/window_rules.h"

#include <algorithm>

#include "machine/backend.h"
#include "machine/graphics.h"

// Sizes the picture by the tighter side, 1300 x 900 giving min(2, 1) = 1, and finds unused
// screenshot names by probing.
int ScaleFactor(int width, int height) {
  return std::max(1, std::min(width / screenWidth, height / screenHeight));
}

std::string FreeScreenshotName(const std::function<bool(const std::string&)>& exists) {
  // Each call counts from 1 again, so a gap in the numbers is filled first.
  for (int number = 1;; ++number) {
    const std::string name = ScreenshotName(number);
    if (!exists(name)) return name;
  }
}

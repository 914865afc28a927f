// Scale factor and screenshot names.
#include "platform/sdl/window_rules.h"

#include <algorithm>
#include <cstdio>

#include "platform/graphics.h"

int ScaleFactor(int width, int height) {
  // The smaller whole factor fits both ways; a window smaller than the picture still gets 1, never
  // 0, so the picture then overhangs it.
  return std::max(1, std::min(width / screenWidth, height / screenHeight));
}

std::string FreeScreenshotName(const std::function<bool(const std::string&)>& exists) {
  for (int number = 1;; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "vexa-%04d.png", number);
    if (!exists(name)) return name;
  }
}

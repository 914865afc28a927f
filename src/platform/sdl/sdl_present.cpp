// Showing whole frames: the rows written since the last present converted
// straight into the window's pixels at a whole factor, letterboxed, and only
// those rows sent on.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/graphics.h"
#include "platform/palette.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_rules.h"
#include "platform/shown_rows.h"

namespace {

// Kept free at the end of a sleep, beyond what a present takes.
constexpr auto presentMargin = std::chrono::microseconds(500);

}  // namespace

void SdlBackend::PresentIfDue(Clock::time_point deadline) {
  if (window == nullptr || minimised) return;
  const auto now = Clock::now();
  if (now - lastPresent < refreshInterval) return;
  if (deadline - now < presentCost + presentMargin) return;  // shown early in the next sleep
  if (!LayOutPicture()) return;
  DirtyRowFlags rows{};
  const DirtyRows shown = TakeRowsToShow(shownBkColour, rows);
  if (shown.Empty() && !repaint) return;  // nothing new: a waiting program costs next to nothing
  ShowRows(rows);
  lastPresent = now;
  // The estimate follows a slower present at once and a faster one slowly.
  const auto took = Clock::now() - now;
  presentCost = std::max<Clock::duration>(took, presentCost - presentCost / 8);
}

bool SdlBackend::LayOutPicture() {
  SDL_Surface* const current = SDL_GetWindowSurface(window);
  if (current == nullptr) return false;
  if (current == surface && current->w == surfaceWidth && current->h == surfaceHeight) return true;
  ReleaseSurfaces();
  surface = current;
  surfaceWidth = current->w;
  surfaceHeight = current->h;
  scale = ScaleFactor(surfaceWidth, surfaceHeight);
  pictureX = (surfaceWidth - screenWidth * scale) / 2;
  pictureY = (surfaceHeight - screenHeight * scale) / 2;
  // A picture that cannot be written in place is drawn aside and copied,
  // cut to the window.
  if (current->format->BytesPerPixel != 4 || pictureX < 0 || pictureY < 0) {
    shadow = SDL_CreateRGBSurfaceWithFormat(0, screenWidth * scale, screenHeight * scale, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
    if (shadow == nullptr) {
      surface = nullptr;
      return false;
    }
  }
  const SDL_PixelFormat* const format = (shadow != nullptr ? shadow : surface)->format;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] =
        SDL_MapRGB(format, (palette[i] >> 16) & 0xFF, (palette[i] >> 8) & 0xFF, palette[i] & 0xFF);
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));  // the letterbox
  shownBkColour = -1;
  repaint = true;
  return true;
}

void SdlBackend::ShowRows(const DirtyRowFlags& rows) {
  SDL_Surface* const target = shadow != nullptr ? shadow : surface;
  const int pitchPixels = target->pitch / 4;
  auto* picture = static_cast<std::uint32_t*>(target->pixels);
  if (shadow == nullptr) picture += pictureY * pitchPixels + pictureX;
  const SDL_Rect whole{0, 0, surfaceWidth, surfaceHeight};
  // Each run of written rows is converted and sent as one rectangle.
  std::array<SDL_Rect, screenHeight / 2 + 1> changed{};
  int runs = 0;
  for (int first = 0; first < screenHeight; ++first) {
    if (!rows[first]) continue;
    int last = first;
    while (last + 1 < screenHeight && rows[last + 1]) ++last;
    ConvertRows(graph.Pixels(), colours, graph.BkColour(), first, last, scale, picture,
                pitchPixels);
    SDL_Rect run{pictureX, pictureY + first * scale, screenWidth * scale,
                 (last - first + 1) * scale};
    if (shadow != nullptr) {
      SDL_Rect from{0, first * scale, run.w, run.h};
      SDL_Rect to = run;
      SDL_BlitSurface(shadow, &from, surface, &to);
    }
    if (SDL_IntersectRect(&run, &whole, &run) == SDL_TRUE) changed[runs++] = run;
    first = last;
  }
  shownBkColour = graph.BkColour();
  if (repaint) {
    SDL_UpdateWindowSurface(window);
  } else if (runs > 0) {
    SDL_UpdateWindowSurfaceRects(window, changed.data(), runs);
  }
  repaint = false;
}

void SdlBackend::ReleaseSurfaces() {
  SDL_FreeSurface(shadow);
  shadow = nullptr;
  surface = nullptr;
}

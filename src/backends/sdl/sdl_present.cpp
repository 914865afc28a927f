// Showing whole frames: the rows written since the last present converted
// straight into the window's pixels at a whole factor (or filling the window
// sharply), letterboxed, and only those rows sent on.
#include "backends/sdl/sdl_present.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "backends/sdl/window_rules.h"
#include "machine/graphics.h"
#include "machine/palette.h"
#include "machine/shown_rows.h"

namespace {

constexpr int fallbackRefreshHz = 60;
// Kept free at the end of a sleep, beyond what a present takes.
constexpr auto presentMargin = std::chrono::microseconds(500);

// Blending mixes whole bytes: four channels of eight bits.
bool EightBitChannels(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0 &&
         format.Rshift % 8 == 0 && format.Gshift % 8 == 0 && format.Bshift % 8 == 0;
}

// Each run of flagged rows, from `top` on the surface, as one rectangle cut
// to the window; returns how many.
template <typename Flags, typename Rects>
int RowRuns(const Flags& rows, int count, int left, int top, int rowWidth, int rowHeight,
            const SDL_Rect& whole, Rects& runs) {
  int found = 0;
  for (int first = 0; first < count; ++first) {
    if (!rows[first]) continue;
    int last = first;
    while (last + 1 < count && rows[last + 1]) ++last;
    SDL_Rect run{left, top + first * rowHeight, rowWidth, (last - first + 1) * rowHeight};
    if (SDL_IntersectRect(&run, &whole, &run) == SDL_TRUE) runs[found++] = run;
    first = last;
  }
  return found;
}

}  // namespace

void SdlPresenter::Open(SDL_Window* shownIn) {
  window = shownIn;
  SDL_DisplayMode mode{};
  const int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : fallbackRefreshHz;
  refreshInterval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / hz;
  lastPresent = Clock::now() - refreshInterval;
  presentCost = {};
  surface = nullptr;
  shownBkColour = -1;
  repaint = true;
  minimised = false;
}

void SdlPresenter::Close() {
  ReleaseSurfaces();
  window = nullptr;
}

void SdlPresenter::TakeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised = false;
      repaint = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      minimised = false;  // whatever hid it, the window is seen again
      repaint = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Resized();
      break;
    default:
      break;
  }
}

void SdlPresenter::Resized() {
  surface = nullptr;
  repaint = true;
}

SdlPresenter::Clock::time_point SdlPresenter::PresentIfDue(Clock::time_point deadline) {
  constexpr auto never = Clock::time_point::max();
  if (window == nullptr || minimised) return never;
  const auto now = Clock::now();
  if (now - lastPresent < refreshInterval) return lastPresent + refreshInterval;
  // One that would not end in time is left: the next Delay shows a later frame.
  if (deadline - now < presentCost + presentMargin) return never;
  if (!LayOutPicture()) return never;
  DirtyRowFlags rows{};
  const bool whole = graph.BkColour() != shownBkColour;
  const DirtyRows shown = TakeRowsToShow(shownBkColour, rows);
  // Nothing new: a waiting program costs next to nothing.
  if (shown.Empty() && !repaint) return never;
  if (filling) {
    ShowFilledRows(rows, whole);
  } else {
    ShowRows(rows);
  }
  lastPresent = now;
  // The estimate follows a slower present at once and a faster one slowly;
  // a present due when a Delay begins is made whatever it says, so it never
  // stops the presents that bring it down again.
  const auto took = Clock::now() - now;
  presentCost = std::max<Clock::duration>(took, presentCost - presentCost / 8);
  return never;
}

bool SdlPresenter::LayOutPicture() {
  SDL_Surface* const current = SDL_GetWindowSurface(window);
  if (current == nullptr) return false;
  if (current == surface && current->w == surfaceWidth && current->h == surfaceHeight) return true;
  ReleaseSurfaces();
  surface = current;
  surfaceWidth = current->w;
  surfaceHeight = current->h;
  scale = ScaleFactor(surfaceWidth, surfaceHeight);
  int pictureWidth = screenWidth * scale;
  int pictureHeight = screenHeight * scale;
  if (filling) {
    fill.LayOut(surfaceWidth, surfaceHeight);
    pictureWidth = fill.Width();
    pictureHeight = fill.Height();
  }
  pictureX = (surfaceWidth - pictureWidth) / 2;
  pictureY = (surfaceHeight - pictureHeight) / 2;
  // A picture that cannot be written in place is drawn aside and copied,
  // cut to the window.
  const bool inPlace =
      filling ? EightBitChannels(*current->format) : current->format->BytesPerPixel == 4;
  if (!inPlace || pictureX < 0 || pictureY < 0) {
    shadow = SDL_CreateRGBSurfaceWithFormat(0, pictureWidth, pictureHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
    if (shadow == nullptr) {
      surface = nullptr;
      return false;
    }
  }
  const SDL_PixelFormat* const format = (shadow != nullptr ? shadow : surface)->format;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = SDL_MapRGB(format, (rgb[i] >> 16) & 0xFF, (rgb[i] >> 8) & 0xFF, rgb[i] & 0xFF);
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));  // the letterbox
  shownBkColour = -1;
  repaint = true;
  return true;
}

void SdlPresenter::ShowRows(const DirtyRowFlags& rows) {
  SDL_Surface* const target = shadow != nullptr ? shadow : surface;
  const int pitchPixels = target->pitch / 4;
  auto* picture = static_cast<std::uint32_t*>(target->pixels);
  if (shadow == nullptr) picture += pictureY * pitchPixels + pictureX;
  const SDL_Rect whole{0, 0, surfaceWidth, surfaceHeight};
  // Each run of written rows is converted and sent as one rectangle.
  std::array<SDL_Rect, screenHeight / 2 + 1> changed{};
  const int runs =
      RowRuns(rows, screenHeight, pictureX, pictureY, screenWidth * scale, scale, whole, changed);
  for (int first = 0; first < screenHeight; ++first) {
    if (!rows[first]) continue;
    int last = first;
    while (last + 1 < screenHeight && rows[last + 1]) ++last;
    ConvertRows(graph.Pixels(), colours, graph.BkColour(), first, last, scale, picture,
                pitchPixels);
    first = last;
  }
  if (shadow != nullptr) {
    for (int run = 0; run < runs; ++run) {
      SDL_Rect from{changed[run].x - pictureX, changed[run].y - pictureY, changed[run].w,
                    changed[run].h};
      SDL_Rect to = changed[run];
      SDL_BlitSurface(shadow, &from, surface, &to);
    }
  }
  SendRuns(changed.data(), runs);
}

void SdlPresenter::ShowFilledRows(const DirtyRowFlags& rows, bool whole) {
  SDL_Surface* const target = shadow != nullptr ? shadow : surface;
  const int pitchPixels = target->pitch / 4;
  auto* picture = static_cast<std::uint32_t*>(target->pixels);
  if (shadow == nullptr) picture += pictureY * pitchPixels + pictureX;
  fill.ConvertRows(graph.Pixels(), colours, graph.BkColour(), rows, whole, picture, pitchPixels,
                   filledRows);
  const SDL_Rect area{0, 0, surfaceWidth, surfaceHeight};
  filledRuns.resize(filledRows.size() / 2 + 1);
  const int runs =
      RowRuns(filledRows, fill.Height(), pictureX, pictureY, fill.Width(), 1, area, filledRuns);
  if (shadow != nullptr) {
    for (int run = 0; run < runs; ++run) {
      SDL_Rect from{0, filledRuns[run].y - pictureY, filledRuns[run].w, filledRuns[run].h};
      SDL_Rect to = filledRuns[run];
      SDL_BlitSurface(shadow, &from, surface, &to);
    }
  }
  SendRuns(filledRuns.data(), runs);
}

void SdlPresenter::SendRuns(const SDL_Rect* runs, int count) {
  shownBkColour = graph.BkColour();
  if (repaint) {
    SDL_UpdateWindowSurface(window);
  } else if (count > 0) {
    SDL_UpdateWindowSurfaceRects(window, runs, count);
  }
  repaint = false;
}

void SdlPresenter::ReleaseSurfaces() {
  SDL_FreeSurface(shadow);
  shadow = nullptr;
  surface = nullptr;
}

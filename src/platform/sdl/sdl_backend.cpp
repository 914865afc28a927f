// Opening the window, showing whole frames, and the waits of Delay and the
// key loops.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "platform/palette.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/window_rules.h"

namespace {

constexpr int defaultScale = 2;
constexpr int fallbackRefreshHz = 60;
// Events are taken and due frames shown at least this often during a Delay.
constexpr auto sleepSlice = std::chrono::milliseconds(2);
constexpr auto waitPassLength = std::chrono::milliseconds(1);

std::string Failure(SDL_Window* window, SDL_Renderer* renderer) {
  std::string reason = SDL_GetError();
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return reason;
}

// Without a display SDL falls back to drivers that show nothing; a window
// nobody sees only counts when it was asked for by name.
bool ShowsOnAScreen() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* const chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return chosen != nullptr && driver == chosen;
}

}  // namespace

SdlBackend::SdlBackend() : start(Clock::now()) {
  InstallQuitSignals();
}

SdlBackend::~SdlBackend() {
  CloseScreen();
  RestoreQuitSignals();
}

bool SdlBackend::OpenScreen(std::string& failure) {
  // Our own handlers turn the signals into a normal way out.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure = SDL_GetError();
    return false;
  }
  if (!ShowsOnAScreen()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    failure = "no display to open a window on";
    return false;
  }
  SDL_Rect usable{0, 0, screenWidth * defaultScale, screenHeight * defaultScale};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = std::min(defaultScale, ScaleFactor(usable.w, usable.h));
  window =
      SDL_CreateWindow("VEXA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth * scale,
                       screenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer != nullptr) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                screenWidth, screenHeight);
  }
  if (texture == nullptr) {
    failure = Failure(window, renderer);
    window = nullptr;
    renderer = nullptr;
    return false;
  }
  // Letterboxed, whole factors only, in the renderer's real pixels; never
  // smaller than one screen, so the factor never drops below 1.
  SDL_SetWindowMinimumSize(window, screenWidth, screenHeight);
  SDL_RenderSetLogicalSize(renderer, screenWidth, screenHeight);
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  SDL_DisplayMode mode{};
  const int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : fallbackRefreshHz;
  refreshInterval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / hz;
  lastPresent = Clock::now() - refreshInterval;
  uploadedBkColor = -1;
  repaint = true;
  minimised = false;
  windowKeyHeld = {};
  SDL_StartTextInput();
  return true;
}

void SdlBackend::CloseScreen() {
  if (window == nullptr) return;
  SDL_StopTextInput();
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlBackend::NowMs() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  return static_cast<std::uint32_t>(elapsed.count());
}

void SdlBackend::SleepUntil(std::uint32_t ms) {
  const auto target = start + std::chrono::milliseconds(ms);
  for (;;) {
    ThrowIfQuit();
    TakeEvents(KeyBudget::all);
    ThrowIfQuit();
    PresentIfDue();
    const auto now = Clock::now();
    if (now >= target) return;
    std::this_thread::sleep_until(std::min(target, now + sleepSlice));
  }
}

void SdlBackend::WaitPass() {
  ThrowIfQuit();
  TakeEvents(KeyBudget::one);
  ThrowIfQuit();
  PresentIfDue();
  std::this_thread::sleep_for(waitPassLength);
}

bool SdlBackend::ConsoleInColour() {
  return isatty(STDOUT_FILENO) == 1;
}

void SdlBackend::ThrowIfQuit() {
  if (QuitRequested()) throw QuitRequest{};
}

void SdlBackend::PresentIfDue() {
  if (renderer == nullptr || minimised) return;
  const auto now = Clock::now();
  if (now - lastPresent < refreshInterval) return;
  const DirtyRows dirty = graph.TakeDirtyRows();
  if (graph.BkColor() != uploadedBkColor) {
    UploadRows(0, screenHeight - 1);
  } else if (!dirty.Empty()) {
    UploadRows(dirty.first, dirty.last);
  } else if (!repaint) {
    return;  // nothing new: a waiting program costs next to nothing
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  lastPresent = now;
  repaint = false;
}

void SdlBackend::UploadRows(int first, int last) {
  const Framebuffer& pixels = graph.Pixels();
  const std::uint8_t bkColor = graph.BkColor();
  const int rows = last - first + 1;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(rows * screenWidth));
  const std::size_t offset = static_cast<std::size_t>(first * screenWidth);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    argb[i] = 0xFF000000u | ShownColour(pixels[offset + i], bkColor);
  }
  const SDL_Rect rect{0, first, screenWidth, rows};
  SDL_UpdateTexture(texture, &rect, argb.data(), screenWidth * 4);
  uploadedBkColor = bkColor;
}

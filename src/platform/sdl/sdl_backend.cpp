// Opening the window, showing whole frames, and the waits of Delay and the
// key loops.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/graphics.h"
#include "platform/sdl/lost_display.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/window_rules.h"
#include "platform/standard_output.h"

namespace {

constexpr int fallbackRefreshHz = 60;
// A Delay's sleep ends in a short one of its own.
constexpr auto lastSleep = std::chrono::milliseconds(1);
// The longest a wait pass sleeps without an event: how soon it notices a
// quit signal.
constexpr auto eventWaitLimit = std::chrono::milliseconds(50);
constexpr auto noDeadline = std::chrono::steady_clock::time_point::max();

std::string Failure(SDL_Window* window) {
  std::string reason = SDL_GetError();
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

SdlBackend::SdlBackend(WindowOptions chosen, KeyboardStateReader keyboardState)
    : options(std::move(chosen)),
      inputMap(options),
      start(Clock::now()),
      readKeyboard(keyboardState) {
  InstallQuitSignals();
}

SdlBackend::~SdlBackend() {
  CloseScreen();
  RestoreQuitSignals();
}

bool SdlBackend::OpenScreen(std::string& failure) {
  // Our own handlers turn the signals into a normal way out.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's pixels are ours to write and only the changed rows go to
  // the display, with no GPU path redrawing the whole window each frame; a
  // driver without such pixels of its own lends those of its renderer.
  for (const char* const throughRenderer : {"0", "1"}) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, throughRenderer);
    if (!OpenWindow(failure)) return false;
    if (SDL_GetWindowSurface(window) != nullptr) break;
    failure = Failure(window);
    window = nullptr;
  }
  if (window == nullptr) return false;
  // Never smaller than one screen, so the factor never drops below 1.
  SDL_SetWindowMinimumSize(window, screenWidth, screenHeight);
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
  keys = KeyQueue{};
  windowKeyHeld = {};
  heldInputs.Clear();
  OpenControllers();
  SDL_StartTextInput();
  WatchForLostDisplay();
  return true;
}

bool SdlBackend::OpenWindow(std::string& failure) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure = SDL_GetError();
    return false;
  }
  if (!ShowsOnAScreen()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    failure = "no display to open a window on";
    return false;
  }
  SDL_Rect usable{0, 0, screenWidth * largestScale, screenHeight * largestScale};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int initialScale =
      std::min(std::clamp(options.scale, 1, largestScale), ScaleFactor(usable.w, usable.h));
  const Uint32 fullscreen = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window = SDL_CreateWindow("VEXA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            screenWidth * initialScale, screenHeight * initialScale,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
  if (window == nullptr) failure = Failure(window);
  return window != nullptr;
}

// In the title, which the desktop shows beside the picture, never in it.
void SdlBackend::ShowWatchPlace(const std::string& place) {
  if (window != nullptr) SDL_SetWindowTitle(window, ("VEXA: " + place).c_str());
}

void SdlBackend::CloseScreen() {
  if (window == nullptr) return;
  CloseControllers();
  keys.Feed(KeyQueue::Budget::all);  // the keys the controllers held, let go
  SDL_StopTextInput();
  ReleaseSurfaces();
  SDL_DestroyWindow(window);
  window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlBackend::NowMs() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  return static_cast<std::uint32_t>(elapsed.count());
}

void SdlBackend::SleepUntil(std::uint32_t ms) {
  const auto target = start + std::chrono::milliseconds(ms);
  const auto begun = Clock::now();
  // The frame is whole when Delay is called: if a present is due it is made
  // now, whatever it takes. One that falls due later in the sleep must end
  // in time, but only while the next Delay, which shows a later frame,
  // begins within a refresh of this one; past that this frame is shown late
  // rather than not at all.
  const auto laterDeadline =
      begun < target && target - begun <= refreshInterval ? target : noDeadline;
  auto deadline = noDeadline;
  for (;;) {
    ThrowIfQuit();
    if (window != nullptr) SDL_PumpEvents();
    TakeEvents();
    ThrowIfQuit();
    FeedKeys(KeyQueue::Budget::all);
    const auto retry = PresentIfDue(deadline);
    deadline = laterDeadline;
    // Awake only to show a frame whose refresh has come, and at the end,
    // to take the events the next frame reads. The end comes after a short
    // last sleep: a thread that slept long wakes late more often.
    const auto now = Clock::now();
    if (now >= target) return;
    if (retry < target) {
      std::this_thread::sleep_until(retry);
    } else {
      if (target - now > lastSleep) std::this_thread::sleep_until(target - lastSleep);
      std::this_thread::sleep_until(target);
    }
  }
}

void SdlBackend::WaitPass() {
  ThrowIfQuit();
  // What the program drew since the last pass; a picture that must wait for
  // its refresh cuts this pass's sleep short.
  const auto retry = PresentIfDue(noDeadline);
  const auto now = Clock::now();
  auto limit = std::chrono::duration_cast<Clock::duration>(eventWaitLimit);
  if (retry - now < limit) limit = retry - now;
  // Key events still queued are taken first, without sleeping: a storm of
  // them costs a pass each, never a sleep each.
  if (keys.Empty()) {
    AwaitEvents(limit);
  } else if (window != nullptr) {
    SDL_PumpEvents();
  }
  TakeEvents();
  ThrowIfQuit();
  FeedKeys(KeyQueue::Budget::one);
}

bool SdlBackend::ConsoleInColour() {
  return StandardOutputShowsColour();
}

void SdlBackend::ThrowIfQuit() {
  if (QuitRequested()) throw QuitRequest{};
}

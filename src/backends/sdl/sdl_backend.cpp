// Opening the window, the waits of Delay and the key loops, and the
// window's events sent where they belong.
#include "backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "backends/sdl/lost_display.h"
#include "backends/sdl/window_rules.h"
#include "host/png.h"
#include "host/quit_flag.h"
#include "host/quit_handlers.h"
#include "host/standard_output.h"
#include "machine/graphics.h"

namespace {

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
      start(Clock::now()),
      presenter(options.fill, ChosenPalette(options.palette)),
      input(options, keyboardState) {
  ClearQuitRequest();
  InstallQuitHandlers();
}

SdlBackend::~SdlBackend() {
  CloseScreen();
  RestoreQuitHandlers();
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
  presenter.Open(window);
  input.Open();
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
  input.Close();
  presenter.Close();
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
      begun < target && target - begun <= presenter.RefreshInterval() ? target : noDeadline;
  auto deadline = noDeadline;
  for (;;) {
    ThrowIfQuit();
    if (window != nullptr) SDL_PumpEvents();
    TakeEvents();
    ThrowIfQuit();
    input.FeedKeys(KeyQueue::Budget::all);
    const auto retry = presenter.PresentIfDue(deadline);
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
  const auto retry = presenter.PresentIfDue(noDeadline);
  const auto now = Clock::now();
  auto limit = std::chrono::duration_cast<Clock::duration>(eventWaitLimit);
  if (retry - now < limit) limit = retry - now;
  // Key events still queued are taken first, without sleeping: a storm of
  // them costs a pass each, never a sleep each.
  if (!input.KeysQueued()) {
    AwaitEvents(limit);
  } else if (window != nullptr) {
    SDL_PumpEvents();
  }
  TakeEvents();
  ThrowIfQuit();
  input.FeedKeys(KeyQueue::Budget::one);
}

bool SdlBackend::ConsoleInColour() {
  return StandardOutputShowsColour();
}

void SdlBackend::ThrowIfQuit() {
  if (QuitRequested()) throw QuitRequest{};
}

void SdlBackend::AwaitEvents(Clock::duration limit) {
  if (window == nullptr) {
    std::this_thread::sleep_for(limit);
    return;
  }
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(limit).count();
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<decltype(ms)>(ms, 1)));
}

void SdlBackend::TakeEvents() {
  if (window == nullptr) return;
  // All of them, however many came: the queue never fills and drops one.
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    TakeEvent(event);
  }
}

void SdlBackend::TakeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      TakeWindowEvent(event.window);
      return;
    case SDL_QUIT:
      RequestQuit();
      return;
    default:
      break;
  }
  switch (input.Take(event)) {
    case SdlInputRouter::WindowKey::fullscreen:
      ToggleFullscreen();
      return;
    case SdlInputRouter::WindowKey::screenshot:
      SaveScreenshot();
      return;
    case SdlInputRouter::WindowKey::none:
      return;
  }
}

void SdlBackend::TakeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.LoseKeyboard();
      return;
    case SDL_WINDOWEVENT_CLOSE:
      RequestQuit();
      return;
    default:
      presenter.TakeWindowEvent(event);
      return;
  }
}

void SdlBackend::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  presenter.Resized();
}

void SdlBackend::SaveScreenshot() {
  const std::string name =
      FreeScreenshotName([](const std::string& path) { return std::filesystem::exists(path); });
  if (!WriteScreenshot(name, graph.Pixels(), graph.BkColour(), ChosenPalette(options.palette))) {
    std::fprintf(stderr, "vexa: %s not saved: %s\n", name.c_str(), std::strerror(errno));
    return;
  }
  NoteScreenshot(name);
}

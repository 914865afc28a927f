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

#include "backends/sdl/first_window.h"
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

Area AreaOf(const SDL_Rect& rect) {
  return {rect.x, rect.y, rect.w, rect.h};
}

// The displays as SDL sees them now; a display it cannot measure counts as
// one that the largest window fits.
Screens ScreensNow() {
  SDL_Rect bounds{0, 0, screenWidth * largestScale, screenHeight * largestScale};
  SDL_GetDisplayBounds(0, &bounds);
  SDL_Rect usable = bounds;
  SDL_GetDisplayUsableBounds(0, &usable);
  Screens screens{AreaOf(bounds), AreaOf(usable), {}};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect each;
    if (SDL_GetDisplayBounds(display, &each) == 0) screens.others.push_back(AreaOf(each));
  }
  return screens;
}

}  // namespace

SdlBackend::SdlBackend(WindowOptions chosen, KeyboardStateReader keyboardState)
    : options(std::move(chosen)),
      start(Clock::now()),
      presenter(options.fill, ChosenPalette(options.palette)),
      input(options, keyboardState),
      memory(options.placeFile) {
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
  ShowIcon();
  title.Open(window);
  // Never smaller than one screen, so the factor never drops below 1.
  SDL_SetWindowMinimumSize(window, screenWidth, screenHeight);
  presenter.Open(window);
  input.Open();
  WatchForLostDisplay();
  return true;
}

void SdlBackend::UseIcon(const std::uint32_t* pixels, int side) {
  iconPixels = pixels;
  iconSide = side;
}

void SdlBackend::ShowIcon() {
  if (iconPixels == nullptr) return;
  // SDL copies the pixels; it never writes them.
  SDL_Surface* const icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(iconPixels), iconSide, iconSide,
                                         32, iconSide * 4, SDL_PIXELFORMAT_RGB888);
  if (icon == nullptr) return;  // a window with no icon is still the game
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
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
  memory.Recall();
  const Screens screens = ScreensNow();
  const FirstWindow first = ChooseFirstWindow(options, memory.Kept(), screens);
  presenter.Fill(first.fill);
  const Uint32 fullscreen = first.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  const int x = first.place ? first.place->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = first.place ? first.place->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  window = SDL_CreateWindow("VEXA", x, y, first.width, first.height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
  if (window == nullptr) {
    failure = Failure(window);
    return false;
  }
  memory.Follow(first, screens.usable);
  return true;
}

// In the title, which the desktop shows beside the picture, never in it.
void SdlBackend::ShowWatchPlace(const std::string& place) {
  title.Own("VEXA: " + place);
}

void SdlBackend::CloseScreen() {
  if (window == nullptr) return;
  memory.Keep(window);
  input.Close();
  presenter.Close();
  title.Open(nullptr);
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
  input.BeginPass();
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
  input.BeginPass();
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
  title.Tick(Clock::now());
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
  memory.Fullscreen(window, !fullscreen);
  SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  presenter.Resized();
}

void SdlBackend::SaveScreenshot() {
  namespace fs = std::filesystem;
  const fs::path folder = options.screenshotFolder;
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  const std::string name =
      FreeScreenshotName([&folder](const std::string& file) { return fs::exists(folder / file); });
  const fs::path path = folder / name;
  if (error || !WriteScreenshot(path.string(), graph.Pixels(), graph.BkColour(),
                                ChosenPalette(options.palette))) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    std::fprintf(stderr, "vexa: %s not saved: %s\n", path.string().c_str(), reason.c_str());
    title.Notice(name + " not saved: " + reason, Clock::now());
    return;
  }
  NoteScreenshot(name);
  const fs::path where = fs::absolute(path, error).parent_path();
  title.Notice(name + " saved in " + (error ? folder.string() : where.string()), Clock::now());
}

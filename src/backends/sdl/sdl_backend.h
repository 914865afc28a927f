// The game in an SDL2 window: the framebuffer shown crisp in the palette by
// the presenter, real time from the steady clock, and key events from the PC
// keyboard and the controllers through the input router.
#pragma once

#include <SDL_keyboard.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "backends/sdl/sdl_events.h"
#include "backends/sdl/sdl_present.h"
#include "backends/sdl/window_memory.h"
#include "backends/sdl/window_title.h"
#include "machine/backend.h"
#include "options/window_options.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

class SdlBackend : public Backend {
 public:
  using KeyboardStateReader = SdlInputRouter::KeyboardStateReader;

  // Starts the clock and takes over Ctrl+C, SIGTERM and SIGHUP. The key
  // table is checked against the keyboard state from readKeyboard.
  explicit SdlBackend(WindowOptions options = {},
                      KeyboardStateReader readKeyboard = SDL_GetKeyboardState);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The icon the window shows from the next OpenScreen on: side x side
  // pixels 0xRRGGBB, row by row, which the caller keeps.
  void UseIcon(const std::uint32_t* pixels, int side);

  bool OpenScreen(std::string& failure) override;
  void CloseScreen() override;
  std::uint32_t NowMs() override;
  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  bool ConsoleInColour() override;
  void ShowWatchPlace(const std::string& place) override;

 private:
  using Clock = std::chrono::steady_clock;

  bool OpenWindow(std::string& failure);  // false, with the reason, when there is none
  void ThrowIfQuit();
  // Sleeps until the window has an event, or for at most the limit.
  void AwaitEvents(Clock::duration limit);
  // Every event waiting: window events to the presenter, the rest to the
  // input router.
  void TakeEvents();
  void TakeEvent(const SDL_Event& event);
  void TakeWindowEvent(const SDL_WindowEvent& event);
  void ShowIcon();
  void ToggleFullscreen();
  void SaveScreenshot();

  WindowOptions options;
  Clock::time_point start;
  SDL_Window* window = nullptr;
  const std::uint32_t* iconPixels = nullptr;
  int iconSide = 0;
  SdlPresenter presenter;
  SdlInputRouter input;
  WindowMemory memory;
  WindowTitle title;
};

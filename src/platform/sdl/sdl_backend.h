// The game in an SDL2 window: the framebuffer shown crisp in the palette,
// real time from the steady clock, and key events from the PC keyboard.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/sdl/frame_convert.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

class SdlBackend : public Backend {
 public:
  // Starts the clock and takes over Ctrl+C and SIGTERM.
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool OpenScreen(std::string& failure) override;
  void CloseScreen() override;
  std::uint32_t NowMs() override;
  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  bool ConsoleInColour() override;

 private:
  using Clock = std::chrono::steady_clock;
  enum class KeyBudget { one, all };

  // sdl_events.cpp
  void TakeEvents(KeyBudget budget);
  bool TakeEvent(const SDL_Event& event);  // true when the game got a key event
  bool TakeKeyDown(const SDL_KeyboardEvent& key);
  bool TakeKeyUp(const SDL_KeyboardEvent& key);
  bool TakeWindowKey(const SDL_KeyboardEvent& key);
  void TakeWindowEvent(const SDL_WindowEvent& window);
  void ToggleFullscreen();
  void SaveScreenshot();

  // sdl_backend.cpp
  bool OpenWindow(std::string& failure);  // false, with the reason, when there is none
  void TakeEventsAndPresent(KeyBudget budget, Clock::time_point deadline);
  void ThrowIfQuit();

  // sdl_present.cpp
  // Shows what changed, unless a present was made less than a refresh ago
  // or could not be over before the deadline.
  void PresentIfDue(Clock::time_point deadline);
  bool LayOutPicture();  // false while there is no surface to draw on
  void ShowRows(const DirtyRowFlags& rows);
  void ReleaseSurfaces();

  Clock::time_point start;
  SDL_Window* window = nullptr;
  // The window's own pixels, and where they come from when they cannot be
  // written directly (not 32-bit, or smaller than the picture).
  SDL_Surface* surface = nullptr;
  SDL_Surface* shadow = nullptr;
  int surfaceWidth = 0;
  int surfaceHeight = 0;
  int scale = 1;
  int pictureX = 0;  // the picture's top left corner on the surface
  int pictureY = 0;
  PixelColours colours{};
  Clock::duration refreshInterval{};
  Clock::time_point lastPresent{};
  Clock::duration presentCost{};  // how long a present may take, from the last ones
  Clock::time_point lastPump{};
  static constexpr auto waitPumpInterval = std::chrono::milliseconds(4);
  int shownBkColour = -1;  // -1: the surface holds no picture yet
  bool repaint = true;     // the window needs the picture again
  bool minimised = false;
  // Keys whose press belonged to the window (F11, F12, Alt+Enter): their
  // release does not reach the game either.
  std::array<bool, 512> windowKeyHeld{};
};

// The game in an SDL2 window: the framebuffer shown crisp in the palette,
// real time from the steady clock, and key events from the PC keyboard.
#pragma once

#include <SDL_keyboard.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/sdl/fill_scale.h"
#include "platform/sdl/frame_convert.h"
#include "platform/sdl/held_inputs.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/key_queue.h"
#include "platform/window_options.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
struct SDL_ControllerAxisEvent;
struct SDL_ControllerButtonEvent;
struct _SDL_GameController;
union SDL_Event;

class SdlBackend : public Backend {
 public:
  // What the keyboard holds, by SDL scancode, as SDL_GetKeyboardState tells.
  using KeyboardStateReader = const std::uint8_t* (*)(int* count);

  // Starts the clock and takes over Ctrl+C, SIGTERM and SIGHUP. The key
  // table is checked against the keyboard state from readKeyboard.
  explicit SdlBackend(WindowOptions options = {},
                      KeyboardStateReader readKeyboard = SDL_GetKeyboardState);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool OpenScreen(std::string& failure) override;
  void CloseScreen() override;
  std::uint32_t NowMs() override;
  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  bool ConsoleInColour() override;
  void ShowWatchPlace(const std::string& place) override;

 private:
  using Clock = std::chrono::steady_clock;

  // sdl_events.cpp
  // Sleeps until the window has an event, or for at most the limit.
  void AwaitEvents(Clock::duration limit);
  // Every event waiting: window events handled, key events queued.
  void TakeEvents();
  void TakeEvent(const SDL_Event& event);
  void TakeKeyDown(const SDL_KeyboardEvent& key);
  void TakeKeyUp(const SDL_KeyboardEvent& key);
  bool TakeWindowKey(const SDL_KeyboardEvent& key);
  void TakeWindowEvent(const SDL_WindowEvent& window);
  // The press and release of an input bound to a key of the table.
  void PressInput(InputId input, std::uint8_t make, std::string_view chars);
  bool ReleaseInput(InputId input);
  // The queued key events to the hook, then the table checked against the
  // keys and buttons held.
  void FeedKeys(KeyQueue::Budget budget);
  void ToggleFullscreen();
  void SaveScreenshot();

  // sdl_controllers.cpp
  void OpenControllers();
  void CloseControllers();
  bool TakeControllerEvent(const SDL_Event& event);  // true when a key changed
  void AddController(int deviceIndex);
  bool RemoveController(std::int32_t controller);
  bool TakeControllerButton(const SDL_ControllerButtonEvent& button);
  bool TakeControllerAxis(const SDL_ControllerAxisEvent& axis);
  bool SetControllerInput(std::int32_t controller, int input, bool down);

  // sdl_backend.cpp
  bool OpenWindow(std::string& failure);  // false, with the reason, when there is none
  void ThrowIfQuit();

  // sdl_present.cpp
  // Shows what changed, unless a present was made less than a refresh ago
  // or, from what the last ones took, would not be over before the deadline
  // (Clock::time_point::max(): whatever it takes). Returns when to try
  // again: the end of the refresh it waits for, or never.
  Clock::time_point PresentIfDue(Clock::time_point deadline);
  bool LayOutPicture();  // false while there is no surface to draw on
  void ShowRows(const DirtyRowFlags& rows);
  void ShowFilledRows(const DirtyRowFlags& rows, bool whole);
  void SendRuns(const SDL_Rect* runs, int count);
  void ReleaseSurfaces();

  WindowOptions options;
  InputMap inputMap;
  HeldInputs heldInputs;
  std::map<std::int32_t, _SDL_GameController*> controllers;  // by instance id
  bool controllersOpen = false;
  Clock::time_point start;
  KeyboardStateReader readKeyboard;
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
  FillScale fill;  // the picture's size and sampling with options.fill
  std::vector<bool> filledRows;
  std::vector<SDL_Rect> filledRuns;
  PixelColours colours{};
  Clock::duration refreshInterval{};
  Clock::time_point lastPresent{};
  Clock::duration presentCost{};  // how long a present may take, from the last ones
  int shownBkColour = -1;         // -1: the surface holds no picture yet
  bool repaint = true;            // the window needs the picture again
  bool minimised = false;
  KeyQueue keys;
  // Keys whose press belonged to the window (F11, F12, Alt+Enter while that
  // Alt holds no game key): their release does not reach the game either.
  std::array<bool, SDL_NUM_SCANCODES> windowKeyHeld{};
};

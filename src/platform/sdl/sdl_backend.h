// The game in an SDL2 window: the framebuffer shown crisp in the palette,
// real time from the steady clock, and key events from the PC keyboard.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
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
  void PresentIfDue();
  void UploadRows(int first, int last);
  void ThrowIfQuit();

  Clock::time_point start;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  Clock::duration refreshInterval{};
  Clock::time_point lastPresent{};
  Clock::time_point lastPump{};
  static constexpr auto waitPumpInterval = std::chrono::milliseconds(4);
  int uploadedBkColor = -1;  // -1: the texture holds nothing yet
  bool repaint = true;       // the window needs the picture again
  bool minimised = false;
  // Keys whose press belonged to the window (F11, F12, Alt+Enter): their
  // release does not reach the game either.
  std::array<bool, 512> windowKeyHeld{};
};

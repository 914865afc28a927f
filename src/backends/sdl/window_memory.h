// The window's place followed while it is open, and kept for the next run
// when it changed.
#pragma once

#include <optional>
#include <string>

#include "backends/sdl/first_window.h"
#include "options/window_state.h"

struct SDL_Window;

class WindowMemory {
 public:
  // file: where the place is kept; empty: nowhere, and nothing is read.
  explicit WindowMemory(std::string file);

  // The place read from the file at the last Open, if any.
  const std::optional<WindowPlace>& Kept() const { return kept; }
  // Reads the kept place.
  void Recall();
  // Follows the window opened as first says, centred in usable unless
  // placed.
  void Follow(const FirstWindow& first, const Area& usable);
  // The window before it goes fullscreen, or back.
  void Fullscreen(SDL_Window* window, bool on);
  // Writes the window's place when it is not what was kept; a failure is
  // said on standard error and changes nothing else.
  void Keep(SDL_Window* window);

 private:
  // Where the window is outside fullscreen, read once its frame has
  // settled: while it is fullscreen, and for a moment after, the frame is
  // none.
  void TakePlace(SDL_Window* window);

  std::string file;
  std::optional<WindowPlace> kept;
  std::optional<WindowPlace> place;
};

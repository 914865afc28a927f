// The window's presenter: the rows written since the last present shown in
// the window's own pixels, at a whole factor or filling the window, at most
// once a refresh and never past the end of a sleep.
#pragma once

#include <SDL_rect.h>

#include <chrono>
#include <vector>

#include "backends/sdl/fill_scale.h"
#include "backends/sdl/frame_convert.h"
#include "machine/graphics.h"
#include "machine/palette.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_WindowEvent;

class SdlPresenter {
 public:
  using Clock = std::chrono::steady_clock;

  // fill: the picture fills the window sharply instead of a whole factor;
  // shownIn: the RGB of the 16 colours.
  SdlPresenter(bool fillWindow, const Palette& shownIn) : filling(fillWindow), rgb(shownIn) {}
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // fill: from the next Open on, the picture fills the window.
  void Fill(bool fillWindow) { filling = fillWindow; }
  // Shows in this window from now on, from nothing shown, at its display's rate.
  void Open(SDL_Window* window);
  void Close();
  Clock::duration RefreshInterval() const { return refreshInterval; }

  // Shows what changed, unless a present was made less than a refresh ago
  // or, from what the last ones took, would not be over before the deadline
  // (Clock::time_point::max(): whatever it takes). Returns when to try
  // again: the end of the refresh it waits for, or never.
  Clock::time_point PresentIfDue(Clock::time_point deadline);
  // What the window manager says of the window: hidden, shown, resized.
  void TakeWindowEvent(const SDL_WindowEvent& event);
  // The window has a new surface, to be laid out and drawn in full.
  void Resized();

 private:
  bool LayOutPicture();  // false while there is no surface to draw on
  void ShowRows(const DirtyRowFlags& rows);
  void ShowFilledRows(const DirtyRowFlags& rows, bool whole);
  void SendRuns(const SDL_Rect* runs, int count);
  void ReleaseSurfaces();

  bool filling;
  const Palette& rgb;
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
  FillScale fill;  // the picture's size and sampling when filling
  std::vector<bool> filledRows;
  std::vector<SDL_Rect> filledRuns;
  PixelColours colours{};
  Clock::duration refreshInterval{};
  Clock::time_point lastPresent{};
  Clock::duration presentCost{};  // how long a present may take, from the last ones
  int shownBkColour = -1;         // -1: the surface holds no picture yet
  bool repaint = true;            // the window needs the picture again
  bool minimised = false;
};

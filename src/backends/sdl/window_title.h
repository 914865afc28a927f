// The window's title: its own (VEXA, or what a playback shows there), and
// for two seconds a notice in its place, such as where F12 saved a picture.
#pragma once

#include <chrono>
#include <string>

struct SDL_Window;

class WindowTitle {
 public:
  using Clock = std::chrono::steady_clock;

  // Shows the title in this window from now on; nullptr: in none.
  void Open(SDL_Window* window);
  // The title the window keeps, shown at once unless a notice is up.
  void Own(std::string title);
  void Notice(const std::string& text, Clock::time_point now);
  // Puts the own title back once the notice's time is over.
  void Tick(Clock::time_point now);

 private:
  void Show(const std::string& text);

  SDL_Window* window = nullptr;
  std::string own = "VEXA";
  bool noticed = false;
  Clock::time_point noticeEnds{};
};

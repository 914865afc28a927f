// The title set, and put back after a notice.
#include "backends/sdl/window_title.h"

#include <SDL_video.h>

#include <utility>

namespace {

// Keeps the window's own title apart from a passing notice: Notice covers it, and the first Tick
// at or after noticeEnds shows it again.
constexpr auto noticeTime = std::chrono::seconds(2);

}  // namespace

void WindowTitle::Open(SDL_Window* shownIn) {
  window = shownIn;
  noticed = false;
  Show(own);
}

void WindowTitle::Own(std::string title) {
  own = std::move(title);
  // During a notice the new title is only stored; Tick shows it.
  if (!noticed) Show(own);
}

void WindowTitle::Notice(const std::string& text, Clock::time_point now) {
  noticed = true;
  // A second notice restarts the two seconds.
  noticeEnds = now + noticeTime;
  Show("VEXA: " + text);
}

void WindowTitle::Tick(Clock::time_point now) {
  if (!noticed || now < noticeEnds) return;
  noticed = false;
  Show(own);
}

void WindowTitle::Show(const std::string& text) {
  if (window != nullptr) SDL_SetWindowTitle(window, text.c_str());
}

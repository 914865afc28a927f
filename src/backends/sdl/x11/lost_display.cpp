// Xlib's fatal errors turned into a saved, reported end.
#include "backends/sdl/lost_display.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "machine/backend.h"
#include "machine/console.h"

namespace {

// Called from inside Xlib, which cannot be unwound: the end is made here.
[[noreturn]] void EndForLostDisplay(const std::string& what) {
  const int number = SaveNow();
  FinishConsole();
  if (number == 0) {
    std::fprintf(stderr, "vexa: %s; the scores are saved\n", what.c_str());
  } else {
    std::fprintf(stderr, "vexa: %s; the scores could not be saved: %s\n", what.c_str(),
                 std::strerror(number));
  }
  std::fflush(stderr);
  std::_Exit(1);
}

// Any request the server refused: by then the window is gone, as when
// another program destroyed it.
int OnXError(Display* display, XErrorEvent* error) {
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  EndForLostDisplay(std::string("the window was lost (X error: ") + text + ")");
}

int OnXConnectionLost(Display*) {
  EndForLostDisplay("the connection to the display was lost");
}

}  // namespace

void WatchForLostDisplay() {
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return;
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXConnectionLost);
}

// SDL's simple message box, which needs no window and no initialised video.
#include "backends/sdl/message_box.h"

#include <SDL_messagebox.h>

void ShowMessageBox(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VEXA", text.c_str(), nullptr);
}

// The window's place read from SDL as it goes fullscreen and as it closes.
#include "backends/sdl/window_memory.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <utility>

WindowMemory::WindowMemory(std::string placeFile) : file(std::move(placeFile)) {}

void WindowMemory::Recall() {
  kept = file.empty() ? std::nullopt : ReadWindowPlace(file);
}

void WindowMemory::Follow(const FirstWindow& first, const Area& usable) {
  place = first.place.value_or(WindowPlace{usable.x + (usable.width - first.width) / 2,
                                           usable.y + (usable.height - first.height) / 2,
                                           first.width, first.height, first.fullscreen});
  place->fullscreen = first.fullscreen;
}

void WindowMemory::Fullscreen(SDL_Window* window, bool on) {
  if (on) TakePlace(window);
  if (place) place->fullscreen = on;
}

void WindowMemory::TakePlace(SDL_Window* window) {
  // Fullscreen covers the screen; the window's own place is the one it
  // goes back to.
  if (!place || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  SDL_GetWindowPosition(window, &place->x, &place->y);
  // An X window manager puts a new window's frame where it asks to be, the
  // picture inside it lower down: the frame's corner is kept. Elsewhere a
  // window is placed by its picture.
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    int top = 0;
    int left = 0;
    SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
    place->x -= left;
    place->y -= top;
  }
  SDL_GetWindowSize(window, &place->width, &place->height);
}

void WindowMemory::Keep(SDL_Window* window) {
  if (file.empty() || !place) return;
  // The frame's last word on where it is.
  SDL_PumpEvents();
  TakePlace(window);
  if (place == kept) return;
  // One the file would not take back is not written.
  if (!WindowPlaceOfText(WindowPlaceText(*place))) return;
  if (const int error = WriteWindowPlace(file, *place); error != 0) {
    std::fprintf(stderr, "vexa: the window's place is not kept in %s: %s\n", file.c_str(),
                 std::strerror(error));
    return;
  }
  kept = place;
}

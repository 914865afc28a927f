// Where the window was left: its size and place on the desktop and whether
// it was fullscreen, kept between runs in a small file of its own under the
// player's XDG state directory, never in the config file.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

struct WindowPlace {
  int x = 0;  // the window's top left corner on the desktop
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// $XDG_STATE_HOME/vexa/window, else ~/.local/state/vexa/window; empty when
// neither gives a place.
std::string WindowStateFile(const char* xdgStateHome = std::getenv("XDG_STATE_HOME"),
                            const char* home = std::getenv("HOME"));

// The file's text, and the place it holds: none for anything but such a
// text, a window smaller than one screen or larger than any display.
std::string WindowPlaceText(const WindowPlace& place);
std::optional<WindowPlace> WindowPlaceOfText(std::string_view text);

// The place kept in the file; none when it is missing, too long or damaged.
std::optional<WindowPlace> ReadWindowPlace(const std::string& file);
// Puts the place in the file whole or not at all, making its directory when
// missing: 0, or the error number.
int WriteWindowPlace(const std::string& file, const WindowPlace& place);

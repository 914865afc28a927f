// The player's own directories, as the XDG base directory rules place them.
#pragma once

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

// The directory named by an XDG variable's value when that is an absolute
// path (a relative one is not to be used), else home/fallback; empty when
// neither gives a place.
std::string XdgDirectory(const char* value, const char* home, std::string_view fallback);

// $XDG_DATA_HOME/vexa, else ~/.local/share/vexa: where the menu entry keeps
// the scores.
std::string UserDataDirectory(const char* xdgDataHome = std::getenv("XDG_DATA_HOME"),
                              const char* home = std::getenv("HOME"));

// Makes the directory and any missing above it, each open only to the
// player, as the XDG rules ask. Returns 0 when it is there, else the error
// number, having said on `err` what failed.
int MakePrivateDirectories(const std::string& directory, std::ostream& err);

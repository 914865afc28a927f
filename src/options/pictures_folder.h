// Where F12 pictures go for a player who started the game from its menu
// entry: VEXA in the pictures folder that the XDG user directories name.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// The pictures folder that a user-dirs.dirs text names on its
// XDG_PICTURES_DIR line ("$HOME/..." or an absolute path, in double
// quotes), else home/Pictures; empty without either.
std::string PicturesFolderOfText(std::string_view userDirs, const char* home);

// VEXA in the player's pictures folder, from $XDG_CONFIG_HOME/user-dirs.dirs
// (else ~/.config/user-dirs.dirs); empty when nothing gives a place.
std::string PlayerPicturesFolder(const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME"),
                                 const char* home = std::getenv("HOME"));

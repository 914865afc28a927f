// A POSIX host names no folder of its own for the player's data: the XDG
// variables place it.
#include "host/player_folder.h"

#include <string>

std::string HostPlayerFolder() {
  return {};
}

const char* HostPlayerFolderName() {
  return "";
}

// Asked only for a program started without a console, which a POSIX
// program never is.
std::string ProgramFolder() {
  return {};
}

// A POSIX host names no folder of its own for the player's data: the XDG
// variables place it.
#include "host/player_folder.h"

#include <filesystem>
#include <system_error>

std::string HostPlayerFolder() {
  return {};
}

const char* HostPlayerFolderName() {
  return "";
}

// Where Linux says the running program's file is; empty elsewhere.
std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string{} : file.parent_path().string();
}

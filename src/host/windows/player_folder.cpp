// The player's folders on Windows, from the known-folder API: the
// environment variables may be missing or stale, the API follows the
// folder wherever the player has moved it.
#include "host/player_folder.h"

#include <shlobj.h>
#include <windows.h>

#include <string>

namespace {

// The name in the code page the file functions take, or empty when a
// character of it has no place there.
std::string Narrow(const wchar_t* wide) {
  BOOL lost = FALSE;
  const int size =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, nullptr, 0, nullptr, &lost);
  if (size <= 1 || lost) return {};
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, narrow.data(), size, nullptr, &lost);
  narrow.resize(static_cast<std::size_t>(size - 1));
  return lost ? std::string{} : narrow;
}

}  // namespace

std::string HostPlayerFolder() {
  wchar_t* path = nullptr;
  std::string folder;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) {
    folder = Narrow(path);
  }
  CoTaskMemFree(path);
  return folder;
}

const char* HostPlayerFolderName() {
  return "%APPDATA%";
}

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (size == 0) return {};
    if (size < path.size()) {
      path.resize(size);
      break;
    }
    if (path.size() >= 32768) return {};  // longer than any Windows path
    path.resize(path.size() * 2);
  }
  const std::string file = Narrow(path.c_str());
  const std::size_t slash = file.find_last_of("\\/");
  return slash == std::string::npos ? std::string{} : file.substr(0, slash);
}

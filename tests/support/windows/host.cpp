// The tests' host on Windows (run under wine): no permission bits, no
// symbolic links from mingw-w64's library, no FIFOs.
#include "support/host.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

std::string MakeTemporaryDirectory(const std::string& prefix) {
  std::random_device random;
  // An existing name makes create_directory return false, so the path returned is one this call
  // created. A clash draws a new number; after 100 failures the result is an empty path.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto path =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(random()));
    std::error_code error;
    if (std::filesystem::create_directory(path, error)) return path.string();
  }
  return {};
}

std::string AlwaysFullDevice() {
  return "";
}

// An empty value removes the variable on Windows, so null and "" both unset it.
void SetEnvironment(const char* name, const char* value) {
  _putenv_s(name, value != nullptr ? value : "");
}

bool ScreenNeedsADisplay() {
  return false;
}

std::string WhyPermissionsDoNotBind() {
  return "Windows files have no permission bits, only the read-only attribute";
}

std::string WhyNoPermissionBits() {
  return WhyPermissionsDoNotBind();
}

std::string WhyNoSymbolicLinks() {
  return "mingw-w64's std::filesystem makes no symbolic links";
}

// Windows reports a path that runs through a plain file as not found, where POSIX has ENOTDIR.
int PathThroughAFileError() {
  return ENOENT;
}

bool MakeFifo(const std::string&) {
  return false;
}

// The tests' host on POSIX.
#include "support/host.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

// Answers the tests' questions about a POSIX host, with constants where POSIX settles the matter
// and with system calls for the directory, the environment, the user and the FIFO.
std::string MakeTemporaryDirectory(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's, so pattern itself becomes the result; failure
  // gives an empty string.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

std::string AlwaysFullDevice() {
  return "/dev/full";
}

void SetEnvironment(const char* name, const char* value) {
  if (value != nullptr) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

bool ScreenNeedsADisplay() {
  return true;
}

std::string WhyPermissionsDoNotBind() {
  return ::geteuid() == 0 ? "running as root: permissions do not keep it out" : "";
}

std::string WhyNoPermissionBits() {
  return "";
}

std::string WhyNoSymbolicLinks() {
  return "";
}

int PathThroughAFileError() {
  return ENOTDIR;
}

bool MakeFifo(const std::string& path) {
  return ::mkfifo(path.c_str(), 0644) == 0;
}

// What the tests need of the host beyond the C++ library: fresh directories,
// the environment, and the file cases that apply only where the host has
// them.
#pragma once

#include <string>

// A new empty directory under the system's temporary directory.
std::string MakeTemporaryDirectory(const std::string& prefix);

// A device every write fails on with "no space left", or empty where the
// host has none.
std::string AlwaysFullDevice();

// Sets a variable of this process's environment; nullptr removes it.
void SetEnvironment(const char* name, const char* value);
// True where windows open only on a display named by DISPLAY or
// WAYLAND_DISPLAY.
bool ScreenNeedsADisplay();

// Empty when permission bits keep this process out of files and
// directories, else why they do not.
std::string WhyPermissionsDoNotBind();
// Empty when files have POSIX permission bits to keep, else why not.
std::string WhyNoPermissionBits();
// Empty when the tests can make symbolic links, else why not.
std::string WhyNoSymbolicLinks();
// The error of a path that goes on through a regular file.
int PathThroughAFileError();
// Makes a FIFO at path; false where the host has none.
bool MakeFifo(const std::string& path);

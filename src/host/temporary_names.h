// The names of the save's temporary files: TARGET.tmp-PID-N, by the process
// that made them and its Nth try at a free name.
#pragma once

#include <string>
#include <string_view>

inline constexpr int temporaryNameAttempts = 100;

std::string TemporaryName(const char* target, long owner, int attempt);
// The process number in such a name of target, or 0 for any other name.
long TemporaryOwner(std::string_view name, const char* target);

// TARGET.lock, the file the save lock is held on.
std::string LockName(const char* target);

// The directory a target path's file is in ("." for a bare name), and the
// file's name there.
std::string DirectoryOf(std::string_view target);
std::string NameOf(std::string_view target);

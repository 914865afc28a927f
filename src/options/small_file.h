// A small file from outside read whole, within a limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Why a small file is not read.
enum class SmallFileFault { none, directory, notRegularFile, unreadable, tooLarge };

// Appends the bytes of the open file fd to text when it is a regular file
// of at most `limit` bytes that reads without a failure, never waiting on a
// FIFO; otherwise says why not (text may then hold part of it).
SmallFileFault ReadSmallFile(int fd, std::size_t limit, std::string& text);

// The bytes of the file at path when ReadSmallFile takes it; none otherwise.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit);

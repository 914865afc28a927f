// A small file from outside read whole, within a limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The file's bytes when it is a regular file of at most `limit` bytes that
// reads without a failure; none otherwise, never waiting on a FIFO.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit);

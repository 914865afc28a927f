// Taking back the end of a file that a failed write left half done.
#pragma once

#include <cstdint>
#include <cstdio>

// Cuts the open file back to its first length bytes: 0, or the error
// number (a pipe or a terminal cannot be cut).
int CutFile(std::FILE* file, std::int64_t length);

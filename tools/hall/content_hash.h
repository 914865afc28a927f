// A recording's name in the hall: the SHA-256 of its bytes.
#pragma once

#include <string>

// Lower-case hex, 64 digits.
std::string ContentHash(const std::string& bytes);

// Whether TEXT could be such a name.
bool IsContentHash(const std::string& text);

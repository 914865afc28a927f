// How long a sent session lasted, told from its last line's time before any
// check is spent on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The time in ms at the start of the last line that is not a comment or
// blank; none when that line starts with no time (the check then says
// what is wrong with it).
std::optional<std::uint64_t> LastLineTime(std::string_view recording);

// vexa.toml parsed leniently: a line the parser must not see or cannot
// parse is reported and left out, the rest parsed in one pass over the file
// however many lines are left out.
#pragma once

#include <toml++/toml.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

toml::table ParseLeniently(std::string text, const std::string& path, std::ostream& warnings);

// Text from the file or the parser made fit for a one-line warning: each
// control character shown as \xNN.
std::string OneLine(std::string_view text);

// The file's line number where a node of that table begins.
std::size_t FileLine(const toml::source_region& where);

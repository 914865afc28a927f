// The lines of vexa.toml as the parser is to see them: each line checked on
// its own before the parser meets it, and where the file's entries begin.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A dotted key may have this many parts, and values may nest this deep on
// one line: far beyond any entry of the file, far below what the parser's
// recursion can bear.
inline constexpr int mostKeyParts = 16;
inline constexpr int deepestNesting = 16;

// Why the parser must not see the line (not UTF-8, a key of too many parts,
// values nested too deep); empty when it may.
std::string LineFault(std::string_view line);

enum class LineStart { inside, entry, header };

// How each of lines[from, to) begins when the text is read from `from` on:
// inside an entry begun above, as an entry, or as a table header.
std::vector<LineStart> LineStarts(const std::vector<std::string_view>& lines, std::size_t from,
                                  std::size_t to);

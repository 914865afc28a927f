// A small reader of TOML's strings, comments and brackets: enough to find
// keys, nesting and where entries begin, never the values themselves.
#include "options/config_lines.h"

#include <algorithm>

namespace {

struct ScanState {
  char openString = 0;  // the quote of a multi-line string still open
  int depth = 0;        // arrays and inline tables open
};

struct LineShape {
  int deepest = 0;
  int mostParts = 0;
  // A '}' first on the line or after '[' or ',': never valid, and toml++
  // 3.3 assumes a value there, past its checks.
  bool strayBrace = false;
  // Valid only in strings and comments; toml++ 3.3 reaches undefined
  // behaviour testing such a character for a space.
  bool nonAscii = false;
};

bool IsBare(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// Past the three or more quotes that close a multi-line string opened with
// `quote`, or npos when the line ends first.
std::size_t PastMultilineString(std::string_view line, std::size_t at, char quote) {
  while (at < line.size()) {
    if (quote == '"' && line[at] == '\\') {
      at += 2;
      continue;
    }
    if (line[at] != quote) {
      ++at;
      continue;
    }
    std::size_t run = at;
    while (run < line.size() && line[run] == quote) ++run;
    if (run - at >= 3) return run;
    at = run;
  }
  return std::string_view::npos;
}

// Past the closing quote of a one-line string, or the line's end.
std::size_t PastString(std::string_view line, std::size_t at, char quote) {
  while (at < line.size() && line[at] != quote) at += quote == '"' && line[at] == '\\' ? 2 : 1;
  return std::min(at + 1, line.size());
}

void ScanLine(std::string_view line, ScanState& state, LineShape& shape) {
  std::size_t at = 0;
  if (state.openString != 0) {
    at = PastMultilineString(line, 0, state.openString);
    if (at == std::string_view::npos) return;
    state.openString = 0;
  }
  int parts = 0;  // of the dotted key being read
  bool afterDot = false;
  char previous = ',';  // the last character outside strings but spaces
  const auto part = [&] {
    parts = afterDot ? parts + 1 : 1;
    afterDot = false;
    shape.mostParts = std::max(shape.mostParts, parts);
  };
  while (at < line.size()) {
    const char c = line[at];
    if (c == '#') return;
    if (c == '}' && (previous == '[' || previous == ',')) shape.strayBrace = true;
    if (c != ' ' && c != '\t' && c != '\r') previous = c;
    if (c == '"' || c == '\'') {
      if (line.substr(at, 3) == std::string(3, c)) {
        at = PastMultilineString(line, at + 3, c);
        if (at == std::string_view::npos) {
          state.openString = c;
          return;
        }
      } else {
        at = PastString(line, at + 1, c);
      }
      part();
    } else if (IsBare(c)) {
      while (at < line.size() && IsBare(line[at])) ++at;
      part();
    } else if (c == '.') {
      afterDot = parts > 0 && !afterDot;
      if (!afterDot) parts = 0;
      ++at;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++at;
    } else {
      parts = 0;
      afterDot = false;
      shape.nonAscii = shape.nonAscii || static_cast<unsigned char>(c) >= 0x80;
      if (c == '[' || c == '{') shape.deepest = std::max(shape.deepest, ++state.depth);
      if (c == ']' || c == '}') state.depth = std::max(0, state.depth - 1);
      ++at;
    }
  }
}

// The length of the UTF-8 sequence at `at`, or 0 when none begins there.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  const auto follows = [&](std::size_t i, unsigned low, unsigned high) {
    return byte(i) >= low && byte(i) <= high;
  };
  // Overlong forms, surrogates and code points past U+10FFFF are refused.
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8Length(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// A line that begins as a table header does ("[" or "[[", spaces) with no
// name after it: toml++ 3.3 assumes a name is there, past its checks.
bool HeaderWithoutName(std::string_view line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || line[at] != '[') return false;
  at = line.find_first_not_of(" \t", at + (line.substr(at, 2) == "[[" ? 2 : 1));
  if (at == std::string_view::npos) return true;
  const char c = line[at];
  return !IsBare(c) && c != '"' && c != '\'' && c != ']';
}

}  // namespace

std::string LineFault(std::string_view line) {
  if (!IsUtf8(line)) return "not UTF-8";
  if (HeaderWithoutName(line)) return "a table header without a name";
  // Read as if the line began outside any string: text that is in one
  // there is only checked harder than it needs.
  ScanState state;
  LineShape shape;
  ScanLine(line, state, shape);
  if (shape.mostParts > mostKeyParts) {
    return "a key of more than " + std::to_string(mostKeyParts) + " parts";
  }
  if (shape.strayBrace) return "a '}' where a value belongs";
  if (shape.nonAscii) return "a letter outside ASCII outside a string";
  if (shape.deepest > deepestNesting) {
    return "nested more than " + std::to_string(deepestNesting) + " deep";
  }
  return {};
}

std::vector<LineStart> LineStarts(const std::vector<std::string_view>& lines, std::size_t from,
                                  std::size_t to) {
  std::vector<LineStart> starts;
  ScanState state;
  for (std::size_t number = from; number < to; ++number) {
    const std::string_view line = lines[number];
    const bool entry = state.openString == 0 && state.depth == 0;
    const std::size_t first = line.find_first_not_of(" \t");
    const bool header = entry && first != std::string_view::npos && line[first] == '[';
    starts.push_back(header ? LineStart::header : entry ? LineStart::entry : LineStart::inside);
    LineShape shape;
    ScanLine(line, state, shape);
    // A header never reaches past its line.
    if (header) state = {};
  }
  return starts;
}

// The last line's time, read backwards from the end without reading the
// recording as a whole.
#include "tools/hall/session_length.h"

namespace {

// A recording's times have at most ten digits.
constexpr std::size_t longestTime = 10;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::optional<std::uint64_t> LastLineTime(std::string_view recording) {
  std::size_t end = recording.size();
  while (end > 0) {
    const std::size_t start = recording.rfind('\n', end - 1);
    const std::size_t first = start == std::string_view::npos ? 0 : start + 1;
    std::string_view line = recording.substr(first, end - first);
    std::size_t at = 0;
    while (at < line.size() && IsSpace(line[at])) ++at;
    if (at < line.size() && line[at] != '#') {
      std::uint64_t time = 0;
      std::size_t digits = 0;
      while (at < line.size() && line[at] >= '0' && line[at] <= '9' && digits < longestTime) {
        time = time * 10 + static_cast<std::uint64_t>(line[at] - '0');
        ++at;
        ++digits;
      }
      if (digits == 0) return std::nullopt;
      return time;
    }
    if (first == 0) break;
    end = first - 1;
  }
  return std::nullopt;
}

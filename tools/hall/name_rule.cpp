// The names the game's name entry can type.
#include "tools/hall/name_rule.h"

#include <algorithm>

namespace {

// Judges a name by its size in bytes, then letter by letter against a fixed ASCII set, so an
// accented letter fails; the empty string means the name passes.
constexpr std::size_t longestName = 10;

bool IsNameLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string NameProblem(const std::string& name) {
  if (name.empty()) return "no name: the score did not reach the table";
  if (name.size() > longestName || !std::all_of(name.begin(), name.end(), IsNameLetter)) {
    return "a name the hall does not show: only A-Z, a-z, 0-9 and _, up to ten";
  }
  return {};
}

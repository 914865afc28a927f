// Making and reading the names of the save's temporary files.
#include "host/temporary_names.h"

#include <algorithm>
#include <charconv>

namespace {

// Builds the names of a save's temporaries and lock file, and reads the owner back out of a found
// name through the same prefix, so that sweeping recognises what saving made.
constexpr std::string_view temporaryMark = ".tmp-";

std::string Prefix(const char* target) {
  return std::string(target) + std::string(temporaryMark);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

std::string TemporaryName(const char* target, long owner, int attempt) {
  return Prefix(target) + std::to_string(owner) + "-" + std::to_string(attempt);
}

// The sweeps pass the bare file name as target, since directory entries carry no folder: for "hs",
// "hs.tmp-41-0" gives 41.
long TemporaryOwner(std::string_view name, const char* target) {
  const std::string prefix = Prefix(target);
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::string_view number = name.substr(0, dash);
  // Digits alone on both sides, so "hs.tmp-41-0.bak" gives 0 and is not swept.
  if (!AllDigits(number) || !AllDigits(name.substr(dash + 1))) return 0;
  long owner = 0;
  const std::from_chars_result parsed =
      std::from_chars(number.data(), number.data() + number.size(), owner);
  // A number too large for long gives 0 too.
  return parsed.ec == std::errc{} ? owner : 0;
}

std::string LockName(const char* target) {
  return std::string(target) + ".lock";
}

std::string DirectoryOf(std::string_view target) {
  const std::size_t slash = target.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // A file in the root keeps its slash: "/hs" gives "/", "a/hs" gives "a".
  return std::string(target.substr(0, slash == 0 ? 1 : slash));
}

std::string NameOf(std::string_view target) {
  const std::size_t slash = target.rfind('/');
  return std::string(slash == std::string_view::npos ? target : target.substr(slash + 1));
}

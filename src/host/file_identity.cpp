// Two names of one file: the same file system object, or the same place.
#include "host/file_identity.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up.
constexpr int linkHops = 40;

// Where a name leads: its links followed, even one to a file not made yet,
// whose writing would create that file.
fs::path Destination(fs::path path) {
  std::error_code failure;
  for (int hop = 0; hop < linkHops && fs::is_symlink(fs::symlink_status(path, failure)); ++hop) {
    const fs::path target = fs::read_symlink(path, failure);
    if (failure) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(path, failure);
  return failure ? fs::absolute(path, failure).lexically_normal() : resolved;
}

}  // namespace

bool SameFile(const std::string& one, const std::string& other) {
  std::error_code failure;
  if (fs::equivalent(one, other, failure)) return true;
  return Destination(one) == Destination(other);
}

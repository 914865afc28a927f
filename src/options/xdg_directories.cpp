// The XDG base directories and the making of missing ones.
#include "options/xdg_directories.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

int Fail(const fs::path& path, std::error_code error, std::ostream& err) {
  err << "vexa: cannot make " << path.string() << ": " << error.message() << "\n";
  return error.value();
}

}  // namespace

std::string XdgDirectory(const char* value, const char* home, std::string_view fallback) {
  if (value != nullptr && fs::path(value).has_root_directory()) return value;
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/" + std::string(fallback);
  return {};
}

std::string UserDataDirectory(const char* xdgDataHome, const char* home) {
  const std::string base = XdgDirectory(xdgDataHome, home, ".local/share");
  return base.empty() ? base : base + "/vexa";
}

int MakePrivateDirectories(const std::string& directory, std::ostream& err) {
  // Each part from the top; one that is there already is left as it was.
  fs::path part;
  for (const fs::path& name : fs::path(directory)) {
    part /= name;
    if (!part.has_relative_path()) continue;  // the root
    std::error_code error;
    if (fs::create_directory(part, error)) {
      fs::permissions(part, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    if (error) return Fail(part, error, err);
  }
  std::error_code error;
  if (fs::is_directory(directory, error)) return 0;
  return Fail(directory, error ? error : std::make_error_code(std::errc::not_a_directory), err);
}

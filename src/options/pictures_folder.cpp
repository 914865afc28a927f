// The XDG user directories' pictures folder, read as the shell would read
// the plain lines xdg-user-dirs writes, and nothing more.
#include "options/pictures_folder.h"

#include "options/small_file.h"
#include "options/xdg_directories.h"

namespace {

constexpr std::size_t longestUserDirs = 64 * 1024;
constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
constexpr std::string_view homePrefix = "$HOME";

// The folder the line's value names; empty for one a shell would read
// otherwise (escapes, other variables) or that is not absolute.
std::string Named(std::string_view value, const char* home) {
  if (value.find_first_of("\\`\"") != std::string_view::npos) return {};
  std::string folder;
  if (value.substr(0, homePrefix.size()) == homePrefix) {
    value.remove_prefix(homePrefix.size());
    if (!value.empty() && value[0] != '/') return {};
    if (home == nullptr || home[0] != '/') return {};
    folder = home;
  }
  if (value.find('$') != std::string_view::npos) return {};
  folder += value;
  return !folder.empty() && folder[0] == '/' ? folder : std::string{};
}

}  // namespace

std::string PicturesFolderOfText(std::string_view userDirs, const char* home) {
  std::string folder;
  // The last line that names one wins, as the shell's last assignment does.
  while (!userDirs.empty()) {
    const std::size_t end = userDirs.find('\n');
    std::string_view line = userDirs.substr(0, end);
    userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
    if (line.substr(0, key.size()) != key || line.size() < key.size() + 1 || line.back() != '"') {
      continue;
    }
    line = line.substr(key.size(), line.size() - key.size() - 1);
    if (std::string named = Named(line, home); !named.empty()) folder = std::move(named);
  }
  if (!folder.empty()) return folder;
  return home != nullptr && home[0] == '/' ? std::string(home) + "/Pictures" : std::string{};
}

std::string PlayerPicturesFolder(const char* xdgConfigHome, const char* home) {
  const std::string config = XdgDirectory(xdgConfigHome, home, ".config");
  const std::optional<std::string> userDirs =
      config.empty() ? std::nullopt : ReadSmallFile(config + "/user-dirs.dirs", longestUserDirs);
  const std::string pictures = PicturesFolderOfText(userDirs.value_or(""), home);
  return pictures.empty() ? pictures : pictures + "/VEXA";
}

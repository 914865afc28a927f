// The player's places: the host's folder where it names one, else XDG's.
#include "options/player_places.h"

#include "options/config_file.h"
#include "options/pictures_folder.h"
#include "options/window_state.h"
#include "options/xdg_directories.h"

namespace {

// The game's own folder in the host's.
std::string VexaFolder(const std::string& hostFolder) {
  // Wants a non-empty folder: an empty one would give \VEXA, at the root of the current drive, so
  // the callers test for that first.
  return hostFolder + "\\VEXA";
}

// Null and empty both count as no host folder, which sends the texts below to their XDG wording.
bool Named(const char* hostName) {
  return hostName != nullptr && hostName[0] != '\0';
}

}  // namespace

std::string PlayerDataFolder(const std::string& hostFolder) {
  return hostFolder.empty() ? UserDataDirectory() : VexaFolder(hostFolder);
}

std::string PlayerConfigFile(const std::string& hostFolder) {
  // Built on the same VexaFolder as the scores, so a host folder D:\Data gives
  // D:\Data\VEXA\vexa.toml.
  return hostFolder.empty() ? DefaultConfigPath() : VexaFolder(hostFolder) + "\\vexa.toml";
}

std::string PlayerWindowFile(const std::string& hostFolder) {
  return hostFolder.empty() ? WindowStateFile() : VexaFolder(hostFolder) + "\\window";
}

std::string PlayerScreenshotFolder(const std::string& hostFolder) {
  return hostFolder.empty() ? PlayerPicturesFolder() : std::string{};
}

// Works on the name of the place, not its value: %APPDATA% comes out as %APPDATA%\VEXA, with
// nothing looked up.
std::string PlayerDataFolderName(const char* hostName) {
  if (Named(hostName)) return VexaFolder(hostName);
  // Spells out by hand the rule UserDataDirectory follows, so the two must change together.
  return "$XDG_DATA_HOME/vexa (else ~/.local/share/vexa)";
}

std::string PlayerConfigFileName(const char* hostName) {
  if (Named(hostName)) return VexaFolder(hostName) + "\\vexa.toml";
  return "$XDG_CONFIG_HOME/vexa/vexa.toml (else ~/.config/vexa/vexa.toml)";
}

std::string NoPlayerDataFolder(const char* hostName) {
  if (Named(hostName)) return std::string("the system names no ") + hostName + " folder";
  return "neither XDG_DATA_HOME nor HOME names a directory";
}

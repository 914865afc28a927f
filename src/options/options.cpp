// Where the scores live.
#include "options/options.h"

#include <filesystem>
#include <system_error>

// Settles where the scores go. A folder already given is never replaced, and with neither folder
// known dataDir stays empty, which stands for the current directory.
std::string ScoreDirectory(const Options& options) {
  return options.dataDir;
}

void PlaceScoresWithoutConsole(Options& options, const std::string& programFolder,
                               const std::string& playerFolder) {
  if (!options.dataDir.empty()) return;
  std::error_code error;
  // A failed lookup counts as no file here instead of throwing, so the choice falls to the
  // player's folder.
  if (!programFolder.empty() &&
      std::filesystem::exists(std::filesystem::path(programFolder) / "vexa.dat", error)) {
    options.dataDir = programFolder;
  } else if (!playerFolder.empty()) {
    options.dataDir = playerFolder;
    options.userData = true;
  }
}

// The player's places by the host's rules, and where a game started
// without a console keeps its scores.
#include "options/player_places.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "options/options.h"
#include "support/host.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// Checks how the player's folders are built from a host folder, or from the XDG variables when the
// host's is empty, and then which folder PlaceScoresWithoutConsole picks for the scores. The first
// test sets and clears process-wide environment variables as it goes, so its order matters. The
// second makes one program folder with a score table and one without, and reads the choice back
// through ScoreDirectory and the userData flag.
TEST(PlayerPlaces, VexaInTheHostsFolderElseTheXdgPlaces) {
  const std::string roaming = "C:\\Users\\p\\AppData\\Roaming";
  EXPECT_EQ(PlayerDataFolder(roaming), roaming + "\\VEXA");
  EXPECT_EQ(PlayerConfigFile(roaming), roaming + "\\VEXA\\vexa.toml");
  EXPECT_EQ(PlayerDataFolderName("%APPDATA%"), "%APPDATA%\\VEXA");
  EXPECT_EQ(PlayerConfigFileName("%APPDATA%"), "%APPDATA%\\VEXA\\vexa.toml");
  EXPECT_EQ(NoPlayerDataFolder("%APPDATA%"), "the system names no %APPDATA% folder");
  // A host that names no folder of its own: the XDG variables place both.
  SetEnvironment("XDG_DATA_HOME", "/x/data");
  SetEnvironment("XDG_CONFIG_HOME", "/x/config");
  EXPECT_EQ(PlayerDataFolder(""), "/x/data/vexa");
  EXPECT_EQ(PlayerConfigFile(""), "/x/config/vexa/vexa.toml");
  // Cleared before the texts for the player are checked: these name the variables and their
  // fallbacks, not a value.
  SetEnvironment("XDG_DATA_HOME", nullptr);
  SetEnvironment("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(PlayerDataFolderName(""), "$XDG_DATA_HOME/vexa (else ~/.local/share/vexa)");
  EXPECT_EQ(PlayerConfigFileName(""),
            "$XDG_CONFIG_HOME/vexa/vexa.toml (else ~/.config/vexa/vexa.toml)");
  EXPECT_EQ(NoPlayerDataFolder(""), "neither XDG_DATA_HOME nor HOME names a directory");
}

TEST(PlaceScoresWithoutConsole, BesideTheProgramOnlyWhereATableIsAlready) {
  const ScratchDirectory scratch;
  const fs::path carried = fs::current_path() / "stick";
  const fs::path installed = fs::current_path() / "program";
  fs::create_directories(carried);
  fs::create_directories(installed);
  // Only this file sets the two program folders apart; its presence decides, as its text is no
  // real table.
  std::ofstream(carried / "vexa.dat") << "scores";
  const std::string player = (fs::current_path() / "player").string();
  // The order of choice shows in the rows: a given folder, then a program folder that holds a
  // table, then the player's folder, then none. Only the player's folder is marked to be made.
  const struct {
    const char* what;
    std::string given;  // --data-dir's folder
    std::string program;
    std::string player;
    std::string kept;  // where the scores go
    bool made;         // that folder made when missing
  } cases[] = {
      {"carried with its table", "", carried.string(), player, carried.string(), false},
      {"installed, no table beside it", "", installed.string(), player, player, true},
      {"a folder given wins", "given", carried.string(), player, "given", false},
      {"its own folder unknown", "", "", player, player, true},
      {"no folder at all", "", installed.string(), "", "", false},
  };
  for (const auto& c : cases) {
    // Fresh options for each row, or a folder or flag set by one row would decide the next.
    Options options;
    options.dataDir = c.given;
    PlaceScoresWithoutConsole(options, c.program, c.player);
    EXPECT_EQ(ScoreDirectory(options), c.kept) << c.what;
    EXPECT_EQ(options.userData, c.made) << c.what;
  }
}

}  // namespace

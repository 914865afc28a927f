// The command line: help, version and the printed config end at once;
// every bad option or value ends with one line naming it, the usage and
// status 2; the options win over the config file; --data-dir and
// --user-data keep the scores elsewhere.
#include "options/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "options/config_text.h"
#include "options/player_places.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"
#include "sdl_names.h"
#include "support/fresh_program.h"
#include "support/host.h"

namespace {

namespace fs = std::filesystem;

// Runs ReadCommandLine on argument lists and checks the options, the exit status and the text it
// gives back. SetUp makes a scratch folder for the test and points XDG_CONFIG_HOME into it, so
// that a test decides what the usual config file holds; TearDown removes both. A test passes its
// arguments to Run and then reads out and err, which hold the text of the latest run only. The
// score test goes further and hands the chosen directory to the high score code, whose directory
// and table are shared by the whole program.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run at the same time out of each
    // other's folders.
    scratch = fs::temp_directory_path() /
              ("vexa-options-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder of the same name, and its files would count
    // as this test's.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "config" / "vexa");
    // Never the developer's own config file.
    SetEnvironment("XDG_CONFIG_HOME", (scratch / "config").string().c_str());
  }
  void TearDown() override {
    SetEnvironment("XDG_CONFIG_HOME", nullptr);
    fs::remove_all(scratch);
  }

  // Puts the program's name first, as a real argv has it, so callers list only the options. The
  // pointers in argv point into args, which is not changed after they are taken and lives until
  // the call returns. Both streams are emptied first, so a test may call Run many times and judge
  // each run's text alone.
  CommandLine Run(std::vector<std::string> args) {
    args.insert(args.begin(), "vexa");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    out.str("");
    err.str("");
    return ReadCommandLine(static_cast<int>(argv.size()), argv.data(), SdlNames(), out, err);
  }

  // Replaces whatever the file held. The stream is a temporary, closed at the end of the
  // statement, so the text is on disk before the next Run looks for it.
  void WriteConfig(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
  // Where the host names the player's folder itself, the usual config file
  // is the player's own: scripts/test-windows.sh reads one in a wine prefix
  // of its own.
  bool HostNamesThePlayersFolder() const { return HostPlayerFolderName()[0] != '\0'; }

  fs::path scratch;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CommandLineTest, HelpListsEveryOptionAndEnds) {
  const CommandLine line = Run({"--help"});
  EXPECT_EQ(line.exitStatus, 0);
  for (const char* option :
       {"Usage: vexa", "--help", "--version", "--fullscreen", "--window", "--scale N|fill",
        "--language sk|en", "--palette NAME", "--config FILE", "--data-dir DIR", "--user-data",
        "--record FILE", "--play FILE", "--print-config"}) {
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
  }
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLineTest, VersionAndPrintConfigEnd) {
  EXPECT_EQ(Run({"--version"}).exitStatus, 0);
  EXPECT_EQ(out.str(), "vexa 0.53\n");
  // A broken config file is not even read.
  WriteConfig(scratch / "config" / "vexa" / "vexa.toml", "[window\n");
  // The file just written lacks a closing bracket and would give a warning if it were read, so the
  // empty err below shows that it was not.
  EXPECT_EQ(Run({"--print-config"}).exitStatus, 0);
  EXPECT_EQ(out.str(), DefaultConfigText());
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLineTest, ABadOptionOrValueIsNamedOnOneLineWithTheUsage) {
  const struct {
    std::vector<std::string> args;
    // Only a part of the first line: a value that is refused is quoted with its option, while for
    // an option without its value the option's name is enough.
    std::string named;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"extra"}, "extra"},
      {{"--scale", "0"}, "--scale: 0 is not"},
      {{"--scale", "11"}, "--scale: 11 is not"},
      {{"--scale", "2x"}, "--scale: 2x is not"},
      {{"--scale", "filled"}, "--scale: filled is not"},
      {{"--scale"}, "--scale"},
      {{"--language", "de"}, "--language: de is not sk or en"},
      {{"--language", ""}, "--language:  is not sk or en"},
      {{"--language"}, "--language"},
      {{"--palette", "red"}, "--palette: red is not game, deuteranopia, protanopia or tritanopia"},
      {{"--palette"}, "--palette"},
      {{"--config", "/nonexistent/vexa.toml"}, "--config"},
      {{"--config"}, "--config"},
      {{"--data-dir", "/nonexistent"}, "--data-dir"},
      {{"--fullscreen", "--window"}, "--fullscreen excludes --window"},
      {{"--data-dir", "/tmp", "--user-data"}, "--data-dir excludes --user-data"},
      {{"--record"}, "--record"},
      {{"--play"}, "--play"},
      // Else as if not given: a live game, unrecorded.
      {{"--record", ""}, "--record: an empty name is no file"},
      {{"--play", ""}, "--play: an empty name is no file"},
      {{"--record", "a.vexa", "--play", "b.vexa"}, "--record excludes --play"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CommandLine line = Run(c.args);
    EXPECT_EQ(line.exitStatus, 2);
    const std::string error = err.str();
    // The line naming the fault must come before the usage, so only the text up to the first line
    // break is searched for it.
    const std::string first = error.substr(0, error.find('\n'));
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with the program's name.
    EXPECT_EQ(first.rfind("vexa: ", 0), 0u) << first;
    EXPECT_NE(first.find(c.named), std::string::npos) << first;
    EXPECT_NE(error.find("Usage: vexa [OPTIONS]"), std::string::npos);
    EXPECT_EQ(out.str(), "");
  }
}

TEST_F(CommandLineTest, TheCommandLineWinsOverTheConfigFile) {
  if (HostNamesThePlayersFolder()) GTEST_SKIP() << "the usual config file is the player's";
  WriteConfig(scratch / "config" / "vexa" / "vexa.toml",
              "[window]\nfullscreen = true\nscale = 3\npause_on_focus_loss = false\n");
  CommandLine line = Run({});
  EXPECT_FALSE(line.exitStatus);
  EXPECT_TRUE(line.options.window.fullscreen);
  EXPECT_EQ(line.options.window.scale, 3);
  EXPECT_FALSE(line.options.window.pauseOnFocusLoss);
  // The file still says fullscreen and a scale of 3; both must give way to the options.
  line = Run({"--window", "--scale", "fill"});
  EXPECT_FALSE(line.options.window.fullscreen);
  EXPECT_TRUE(line.options.window.fill);
  line = Run({"--scale", "4"});
  EXPECT_EQ(line.options.window.scale, 4);
  WriteConfig(scratch / "config" / "vexa" / "vexa.toml", "language = \"en\"\n");
  EXPECT_EQ(Run({}).options.language, Language::english);
  EXPECT_EQ(Run({"--language", "sk"}).options.language, Language::slovak);
  WriteConfig(scratch / "config" / "vexa" / "vexa.toml", "palette = \"protanopia\"\n");
  EXPECT_EQ(Run({}).options.window.palette, PaletteChoice::protanopia);
  EXPECT_EQ(Run({"--palette", "game"}).options.window.palette, PaletteChoice::own);
  // With an empty file the options are the only source, so they must work without an entry to
  // override.
  WriteConfig(scratch / "config" / "vexa" / "vexa.toml", "");
  EXPECT_EQ(Run({"--language", "en"}).options.language, Language::english);
  EXPECT_EQ(Run({"--palette", "tritanopia"}).options.window.palette, PaletteChoice::tritanopia);
  // The line is still the one from --scale 4 above, as the runs since then were not stored in it:
  // a number for the scale leaves fill off.
  EXPECT_FALSE(line.options.window.fill);
  // --config reads another file instead, with its warnings.
  WriteConfig(scratch / "other.toml", "[window]\nfullscreen = 1\n");
  line = Run({"--config", (scratch / "other.toml").string()});
  EXPECT_FALSE(line.options.window.fullscreen);
  // A scale of 2 is the default, since the named file gives none.
  EXPECT_EQ(line.options.window.scale, 2);
  EXPECT_EQ(err.str(), "vexa: " + (scratch / "other.toml").string() +
                           ":2: window.fullscreen: expected true or false; ignored\n");
}

// What the player chose wins over the window's kept place and the fill a
// screen would get: only a choice that took counts.
TEST_F(CommandLineTest, TheWindowChoicesMadeAreMarked) {
  if (HostNamesThePlayersFolder()) GTEST_SKIP() << "the usual config file is the player's";
  const fs::path config = scratch / "config" / "vexa" / "vexa.toml";
  // The marks tell that a choice was made, not what it was: --window asks for what is the default
  // anyway and is still marked. An entry that is refused, such as fullscreen = 1 or scale = 0,
  // leaves its mark unset.
  const struct {
    std::string config;
    std::vector<std::string> args;
    bool fullscreenChosen, scaleChosen;
  } cases[] = {
      {"", {}, false, false},
      {"", {"--window"}, true, false},
      {"", {"--fullscreen", "--scale", "1"}, true, true},
      {"", {"--scale", "fill"}, false, true},
      {"[window]\nfullscreen = false\nscale = 2\n", {}, true, true},
      {"[window]\nscale = \"fill\"\n", {}, false, true},
      {"[window]\nfullscreen = 1\nscale = 0\n", {}, false, false},
      {"[window]\npause_on_focus_loss = false\n", {}, false, false},
  };
  for (const auto& c : cases) {
    WriteConfig(config, c.config);
    const CommandLine line = Run(c.args);
    ASSERT_FALSE(line.exitStatus) << c.config;
    EXPECT_EQ(line.options.window.fullscreenChosen, c.fullscreenChosen)
        << c.config << c.args.size();
    EXPECT_EQ(line.options.window.scaleChosen, c.scaleChosen) << c.config << c.args.size();
  }
}

TEST_F(CommandLineTest, RecordAndPlayNameTheirFilesAndOpenNothing) {
  CommandLine line = Run({"--record", (scratch / "session.vexa").string()});
  ASSERT_FALSE(line.exitStatus);
  EXPECT_EQ(line.options.recordPath, (scratch / "session.vexa").string());
  EXPECT_EQ(line.options.playPath, "");
  // Reading the command line only notes the name; no file may appear yet.
  EXPECT_FALSE(fs::exists(scratch / "session.vexa"));
  // A recording that does not exist is no error here, unlike a missing --config file or --data-dir
  // directory, which end with status 2.
  line = Run({"--play", "/nonexistent/session.vexa", "--data-dir", scratch.string()});
  ASSERT_FALSE(line.exitStatus);
  EXPECT_EQ(line.options.playPath, "/nonexistent/session.vexa");
  EXPECT_EQ(line.options.recordPath, "");
}

TEST_F(CommandLineTest, WithoutOptionsOrConfigEverythingIsTheDefault) {
  const CommandLine line = Run({});
  EXPECT_FALSE(line.exitStatus);
  // Comparing with a fresh WindowOptions lets the window's defaults change without an edit here;
  // the language and the palette are spelled out, so a change of those is noticed.
  const WindowOptions defaults;
  EXPECT_EQ(line.options.window.fullscreen, defaults.fullscreen);
  EXPECT_EQ(line.options.window.scale, defaults.scale);
  EXPECT_EQ(line.options.window.fill, defaults.fill);
  EXPECT_EQ(line.options.window.keys, defaults.keys);
  EXPECT_EQ(ScoreDirectory(line.options), "");
  EXPECT_EQ(line.options.language, Language::slovak);
  EXPECT_EQ(line.options.window.palette, PaletteChoice::own);
  EXPECT_EQ(out.str() + err.str(), "");
}

TEST_F(CommandLineTest, DataDirKeepsTheScoresInAFreshDirectory) {
  const fs::path fresh = scratch / "fresh";
  fs::create_directories(fresh);
  const CommandLine line = Run({"--data-dir", fresh.string()});
  ASSERT_FALSE(line.exitStatus);
  EXPECT_EQ(ScoreDirectory(line.options), fresh.string());
  // The working directory may hold a table from an earlier game, so the test compares before and
  // after instead of asking that there be none.
  const bool hereBefore = fs::exists("vexa.dat");
  FreshProgram();
  SetHighScoreDirectory(ScoreDirectory(line.options));
  LoadHighScores();  // none there: a new table, saved at once
  highScores.entries[1][1].SetName("Zuzka");
  SaveHighScores();
  // The directory is program-wide state; left as it is, later saves would go to a folder that
  // TearDown removes.
  SetHighScoreDirectory("");
  ASSERT_TRUE(fs::exists(fresh / "vexa.dat"));
  EXPECT_EQ(fs::file_size(fresh / "vexa.dat"), 390u);
  EXPECT_EQ(fs::exists("vexa.dat"), hereBefore);
  // Read back from there.
  FreshProgram();
  // It was reset after the save, so it must be set again before loading, or the table would be
  // looked for elsewhere.
  SetHighScoreDirectory(fresh.string());
  LoadHighScores();
  SetHighScoreDirectory("");
  EXPECT_EQ(highScores.entries[1][1].Name(), "Zuzka");
  // The table and its save lock; no temporary file left.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fresh)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"vexa.dat", "vexa.dat.lock"}));
}

TEST_F(CommandLineTest, UserDataNamesThePlayersDataDirectoryAndMakesNothing) {
  if (HostNamesThePlayersFolder()) GTEST_SKIP() << "the host names the player's folder";
  const fs::path data = scratch / "data";
  SetEnvironment("XDG_DATA_HOME", data.string().c_str());
  const CommandLine line = Run({"--user-data"});
  // Cleared before the first ASSERT, which would leave the test at once and let the variable reach
  // the tests after it. ScoreDirectory is asked only later, so the place must have been settled
  // while the command line was read.
  SetEnvironment("XDG_DATA_HOME", nullptr);
  ASSERT_FALSE(line.exitStatus);
  EXPECT_TRUE(line.options.userData);
  EXPECT_EQ(ScoreDirectory(line.options), data.string() + "/vexa");
  EXPECT_FALSE(fs::exists(data));  // made by the program when it starts, not here
  EXPECT_EQ(out.str() + err.str(), "");
}

TEST_F(CommandLineTest, UserDataWithoutAnyPlaceIsABadOption) {
  if (HostNamesThePlayersFolder()) GTEST_SKIP() << "the host names the player's folder";
  // Copied into a string, because the pointer from getenv need not stay good once the environment
  // changes.
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  SetEnvironment("HOME", nullptr);
  // A relative path does not count as a place for the data, and with HOME gone nothing is left to
  // fall back on.
  SetEnvironment("XDG_DATA_HOME", "relative");
  const CommandLine line = Run({"--user-data"});
  SetEnvironment("XDG_DATA_HOME", nullptr);
  // HOME is put back before the checks, so a failure cannot leave it unset for other tests. If it
  // was unset or empty before, it stays unset.
  if (!home.empty()) SetEnvironment("HOME", home.c_str());
  EXPECT_EQ(line.exitStatus, 2);
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
            "vexa: --user-data: neither XDG_DATA_HOME nor HOME names a directory");
  EXPECT_EQ(out.str(), "");
}

// Windows names the folder through its own API, with no HOME or XDG
// variable needed; the help and the config's comment name it.
TEST_F(CommandLineTest, UserDataIsInTheFolderTheHostNames) {
  if (!HostNamesThePlayersFolder()) GTEST_SKIP() << "the XDG variables place the player's data";
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  // Taking HOME away shows that the folder comes from the host and not from the environment
  // variable.
  SetEnvironment("HOME", nullptr);
  const CommandLine line = Run({"--user-data"});
  if (!home.empty()) SetEnvironment("HOME", home.c_str());
  ASSERT_FALSE(line.exitStatus) << err.str();
  const std::string host = HostPlayerFolder();
  ASSERT_TRUE(fs::is_directory(host)) << host;
  EXPECT_EQ(ScoreDirectory(line.options), host + "\\VEXA");
  // Only the printed text matters here; the result is dropped and out is read before the next Run
  // empties it.
  Run({"--help"});
  EXPECT_NE(out.str().find("%APPDATA%\\VEXA"), std::string::npos) << out.str();
  Run({"--print-config"});
  EXPECT_NE(out.str().find("# Read from %APPDATA%\\VEXA\\vexa.toml\n"), std::string::npos);
}

}  // namespace

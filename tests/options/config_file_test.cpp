// The config file: where it is looked for, the printed defaults read back,
// and broken files, each entry reported with its file, line and key and left
// out while the rest is applied.
#include "options/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "options/config_text.h"
#include "sdl_names.h"

namespace {

// Feeds config texts to ReadConfigText and checks both the WindowOptions it fills and the warnings
// it writes. Read starts from default options and only pretends that the text came from
// /cfg/vexa.toml; that name returns in the warnings and as the directory for a relative mapping
// file. Keys picks out the list of one game key for comparison. The table of broken files adds a
// good entry to the end of each text, which shows that reading goes on after a bad one.
WindowOptions Read(const std::string& text, std::string& warnings) {
  WindowOptions options;
  std::ostringstream out;
  ReadConfigText(text, "/cfg/vexa.toml", SdlNames(), options, out);
  warnings = out.str();
  return options;
}

// The enum value is the index into the array of lists. The result is a reference into options, so
// it must not be kept longer than they live.
const std::vector<std::string>& Keys(const WindowOptions& options, GameKey key) {
  return options.keys[static_cast<int>(key)];
}

TEST(ConfigFile, LookedForUnderXdgConfigHomeElseHome) {
  EXPECT_EQ(DefaultConfigPath("/x/config", "/home/p"), "/x/config/vexa/vexa.toml");
  EXPECT_EQ(DefaultConfigPath(nullptr, "/home/p"), "/home/p/.config/vexa/vexa.toml");
  EXPECT_EQ(DefaultConfigPath("", "/home/p"), "/home/p/.config/vexa/vexa.toml");
  // A relative XDG_CONFIG_HOME is passed over just like an unset or empty one, and HOME is used
  // instead.
  EXPECT_EQ(DefaultConfigPath("relative", "/home/p"), "/home/p/.config/vexa/vexa.toml");
  // With neither variable there is no path to build, and the result is empty.
  EXPECT_EQ(DefaultConfigPath(nullptr, nullptr), "");
}

TEST(ConfigFile, ThePrintedDefaultsReadBackAsTheDefaults) {
  WindowOptions options;
  // Each field is first moved away from its default. An entry missing from the printed text would
  // keep the value set here, such as a dead zone of 0.7, and fail the comparison below.
  options.fullscreen = true;
  options.scale = 5;
  options.fill = true;
  options.pauseOnFocusLoss = false;
  options.keys = {};
  options.buttons = {};
  options.deadZone = 0.7;
  options.mappingFile = "/pads.txt";
  std::ostringstream warnings;
  ReadConfigText(DefaultConfigText(), "printed.toml", SdlNames(), options, warnings);
  // Being silent also means that each key and button name in the printed defaults is one the
  // backend knows.
  EXPECT_EQ(warnings.str(), "");
  const WindowOptions defaults;
  EXPECT_EQ(options.fullscreen, defaults.fullscreen);
  EXPECT_EQ(options.scale, defaults.scale);
  EXPECT_EQ(options.fill, defaults.fill);
  EXPECT_EQ(options.pauseOnFocusLoss, defaults.pauseOnFocusLoss);
  EXPECT_EQ(options.keys, defaults.keys);
  EXPECT_EQ(options.buttons, defaults.buttons);
  EXPECT_EQ(options.deadZone, defaults.deadZone);
  EXPECT_EQ(options.mappingFile, defaults.mappingFile);
}

TEST(ConfigFile, EveryEntryIsApplied) {
  std::string warnings;
  const WindowOptions options = Read(
      "[window]\n"
      "fullscreen = true\n"
      "scale = \"fill\"\n"
      "pause_on_focus_loss = false\n"
      "[keys]\n"
      "up = [\"W\", \"Up\"]\n"
      "[controller]\n"
      "esc = [\"start\", \"lefttrigger\"]\n"
      "enter = []\n"
      "dead_zone = 0.5\n"
      "mapping_file = \"pads.txt\"\n",
      warnings);
  EXPECT_EQ(warnings, "");
  EXPECT_TRUE(options.fullscreen);
  EXPECT_TRUE(options.fill);
  EXPECT_FALSE(options.pauseOnFocusLoss);
  EXPECT_EQ(Keys(options, GameKey::up), (std::vector<std::string>{"W", "Up"}));
  EXPECT_EQ(options.buttons[static_cast<int>(GameKey::esc)],
            (std::vector<std::string>{"start", "lefttrigger"}));
  // An empty list is accepted for a controller input, while in [keys] it is refused and the
  // default stays.
  EXPECT_TRUE(options.buttons[static_cast<int>(GameKey::enter)].empty());
  EXPECT_EQ(options.deadZone, 0.5);
  // The relative name is joined to the directory of the config file's path, not to the working
  // directory.
  EXPECT_EQ(options.mappingFile, "/cfg/pads.txt");  // beside the config file
}

// A key given to a game key leaves the default list that had it.
TEST(ConfigFile, AKeyTakenFromADefaultLeavesIt) {
  std::string warnings;
  const WindowOptions options = Read("[keys]\nspace = [\"up\"]\n", warnings);
  EXPECT_EQ(warnings, "");
  // The name is kept as the file spells it, although it is matched without regard to case.
  EXPECT_EQ(Keys(options, GameKey::space), std::vector<std::string>{"up"});
  // Only the key that was taken goes; the other default of up stays.
  EXPECT_EQ(Keys(options, GameKey::up), std::vector<std::string>{"Keypad 8"});
}

TEST(ConfigFile, ABrokenEntryIsReportedAndLeftOutAndTheRestApplied) {
  const WindowOptions defaults;
  const struct {
    const char* name;
    std::string text;  // every file also gets right = ["D"] in [keys] at its end
    // Only a part of the output has to match. For syntax errors that is just the file and line,
    // which leaves the parser's own wording open.
    std::string warning;
    // A std::function and not a plain function pointer, because some of the checks capture
    // defaults.
    std::function<bool(const WindowOptions&)> kept;  // the broken entry left out
  } cases[] = {
      {"bad syntax", "[window]\nscale = = 3\nfullscreen = true\n", "vexa: /cfg/vexa.toml:2: ",
       [](const WindowOptions& o) { return o.scale == 2 && o.fullscreen; }},
      {"a table never closed", "[window]\nscale = 3\n[keys\n",
       "vexa: /cfg/vexa.toml:3: ", [](const WindowOptions& o) { return o.scale == 3; }},
      {"unknown key", "[window]\nfulscreen = true\nscale = 3\n",
       "vexa: /cfg/vexa.toml:2: window.fulscreen: unknown key; ignored\n",
       [](const WindowOptions& o) { return !o.fullscreen && o.scale == 3; }},
      {"unknown table", "[windows]\nscale = 3\n",
       "vexa: /cfg/vexa.toml:1: windows: unknown key; ignored\n",
       [](const WindowOptions& o) { return o.scale == 2; }},
      {"a value for a table", "window = 3\n",
       "vexa: /cfg/vexa.toml:1: window: expected a table; ignored\n",
       [](const WindowOptions&) { return true; }},
      {"wrong type", "[window]\nscale = 3\nfullscreen = \"yes\"\n",
       "vexa: /cfg/vexa.toml:3: window.fullscreen: expected true or false; ignored\n",
       [](const WindowOptions& o) { return !o.fullscreen && o.scale == 3; }},
      {"a name for a list", "[keys]\nup = \"W\"\n",
       "vexa: /cfg/vexa.toml:2: keys.up: expected a list of names; ignored\n",
       [&](const WindowOptions& o) { return Keys(o, GameKey::up) == Keys(defaults, GameKey::up); }},
      {"a number in a list", "[keys]\nup = [\"W\", 7]\n",
       "vexa: /cfg/vexa.toml:2: keys.up: expected a list of names; ignored\n",
       [&](const WindowOptions& o) { return Keys(o, GameKey::up) == Keys(defaults, GameKey::up); }},
      {"scale out of range", "[window]\nscale = 0\n",
       "vexa: /cfg/vexa.toml:2: window.scale: expected a whole factor from 1 to 10 or \"fill\"; "
       "ignored\n",
       [](const WindowOptions& o) { return o.scale == 2 && !o.fill; }},
      {"scale too large", "[window]\nscale = 11\n", "window.scale: expected a whole factor",
       [](const WindowOptions& o) { return o.scale == 2; }},
      {"scale a fraction", "[window]\nscale = 2.5\n", "window.scale: expected a whole factor",
       [](const WindowOptions& o) { return o.scale == 2; }},
      {"dead zone out of range", "[controller]\ndead_zone = 1.5\n",
       "vexa: /cfg/vexa.toml:2: controller.dead_zone: expected a number from 0.05 to 0.95; "
       "ignored\n",
       [](const WindowOptions& o) { return o.deadZone == 0.3; }},
      {"a key name that does not exist", "[keys]\nup = [\"W\", \"Upp\"]\n",
       "vexa: /cfg/vexa.toml:2: keys.up: no key or button is named \"Upp\"; ignored\n",
       [&](const WindowOptions& o) { return Keys(o, GameKey::up) == Keys(defaults, GameKey::up); }},
      {"a button name that does not exist", "[controller]\nspace = [\"z\"]\n",
       "vexa: /cfg/vexa.toml:2: controller.space: no key or button is named \"z\"; ignored\n",
       [&](const WindowOptions& o) { return o.buttons == defaults.buttons; }},
      {"a stick without its half", "[controller]\nup = [\"lefty\"]\n",
       "controller.up: no key or button is named \"lefty\"",
       [&](const WindowOptions& o) { return o.buttons == defaults.buttons; }},
      {"a key in two lists", "[keys]\nup = [\"W\"]\ndown = [\"w\"]\n",
       "vexa: /cfg/vexa.toml:3: keys.down: \"w\" is already in keys.up; ignored\n",
       [&](const WindowOptions& o) {
         // "w" and "W" are the same key. The list read first keeps it, and the later list is
         // dropped whole, so down falls back to its default.
         return Keys(o, GameKey::up) == std::vector<std::string>{"W"} &&
                Keys(o, GameKey::down) == Keys(defaults, GameKey::down);
       }},
      {"a game key without keys", "[keys]\nesc = []\n",
       "vexa: /cfg/vexa.toml:2: keys.esc: expected at least one key; ignored\n",
       [&](const WindowOptions& o) {
         return Keys(o, GameKey::esc) == Keys(defaults, GameKey::esc);
       }},
      {"a mapping file that is no name", "[controller]\nmapping_file = 3\n",
       "controller.mapping_file: expected a file name",
       [](const WindowOptions& o) { return o.mappingFile.empty(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string warnings;
    // TOML does not allow a table to be defined twice, so the header is added only where the text
    // lacks it. In the cases that have [keys] it is the last table, so the extra line lands in it.
    // The unclosed "[keys" does not match and gets a proper header.
    const bool endsInKeys = c.text.rfind("[keys]\n") != std::string::npos;
    const WindowOptions options =
        Read(c.text + (endsInKeys ? "" : "[keys]\n") + "right = [\"D\"]\n", warnings);
    // The whole output is printed on failure, since the expected piece may be missing because the
    // wording changed.
    EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    // One fault must give exactly one line: neither a second warning for the same entry nor a
    // complaint about the entry that follows.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_TRUE(c.kept(options));
    // The added entry comes after the fault, so finding it applied shows that reading did not stop
    // there.
    EXPECT_EQ(Keys(options, GameKey::right), std::vector<std::string>{"D"});
  }
}

TEST(ConfigFile, AFileThatIsNotThereSaysNothingUnlessNamed) {
  const std::string path = "/nonexistent/vexa.toml";
  std::ostringstream quiet;
  WindowOptions options;
  // The flag tells whether the user named the file. With false, a missing file is the normal case
  // of having no config.
  ReadConfigFile(path, false, SdlNames(), options, quiet);
  EXPECT_EQ(quiet.str(), "");
  std::ostringstream told;
  // With true the same missing file is reported, because the user asked for it by name.
  ReadConfigFile(path, true, SdlNames(), options, told);
  EXPECT_EQ(told.str(), "vexa: /nonexistent/vexa.toml: cannot be read; ignored\n");
}

}  // namespace

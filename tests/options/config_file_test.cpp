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

// Hands config text to the reader and compares the options and warnings that come back with the
// expected ones. ReadAll starts from default options and gives the text the name /cfg/vexa.toml,
// which shows up in warnings and in paths placed beside the config file. Read narrows the result
// to the window options, and Keys picks one game key's list out of them. Both readers replace the
// caller's warnings, so a test judges one reading at a time. Tests of broken text look at two
// things: the warning with its line number, and the entries around the fault, which must still be
// applied.
Options ReadAll(const std::string& text, std::string& warnings) {
  Options options;
  std::ostringstream out;
  ReadConfigText(text, "/cfg/vexa.toml", SdlNames(), options, out);
  warnings = out.str();
  return options;
}

// For tests of window, key and controller entries; the language is not part of WindowOptions, so
// tests of it use ReadAll.
WindowOptions Read(const std::string& text, std::string& warnings) {
  return ReadAll(text, warnings).window;
}

// Returns a reference into the options passed in, so the result must not be kept longer than they
// are.
const std::vector<std::string>& Keys(const WindowOptions& options, GameKey key) {
  return options.keys[static_cast<int>(key)];
}

TEST(ConfigFile, LookedForUnderXdgConfigHomeElseHome) {
  EXPECT_EQ(DefaultConfigPath("/x/config", "/home/p"), "/x/config/vexa/vexa.toml");
  // Under HOME the path gains a .config folder, which XDG_CONFIG_HOME already stands for. An empty
  // or relative XDG_CONFIG_HOME counts as unset in the two checks below.
  EXPECT_EQ(DefaultConfigPath(nullptr, "/home/p"), "/home/p/.config/vexa/vexa.toml");
  EXPECT_EQ(DefaultConfigPath("", "/home/p"), "/home/p/.config/vexa/vexa.toml");
  EXPECT_EQ(DefaultConfigPath("relative", "/home/p"), "/home/p/.config/vexa/vexa.toml");
  EXPECT_EQ(DefaultConfigPath(nullptr, nullptr), "");
}

TEST(ConfigFile, ThePrintedDefaultsReadBackAsTheDefaults) {
  Options read;
  // Every field compared below first gets a value other than its default. An entry missing from
  // the printed text would leave that value in place and fail the test, where a fresh Options
  // would hide the gap.
  read.language = Language::english;
  WindowOptions& options = read.window;
  options.fullscreen = true;
  options.scale = 5;
  options.fill = true;
  options.pauseOnFocusLoss = false;
  options.menuKeyRepeat = true;
  options.keys = {};
  options.buttons = {};
  options.deadZone = 0.7;
  options.mappingFile = "/pads.txt";
  options.palette = PaletteChoice::tritanopia;
  std::ostringstream warnings;
  ReadConfigText(DefaultConfigText(), "printed.toml", SdlNames(), read, warnings);
  // No warning means that the reader knows every key that is printed and accepts its value.
  EXPECT_EQ(warnings.str(), "");
  EXPECT_EQ(read.language, Language::slovak);
  const WindowOptions defaults;
  EXPECT_EQ(options.fullscreen, defaults.fullscreen);
  EXPECT_EQ(options.scale, defaults.scale);
  EXPECT_EQ(options.fill, defaults.fill);
  EXPECT_EQ(options.pauseOnFocusLoss, defaults.pauseOnFocusLoss);
  EXPECT_EQ(options.menuKeyRepeat, defaults.menuKeyRepeat);
  EXPECT_EQ(options.keys, defaults.keys);
  EXPECT_EQ(options.buttons, defaults.buttons);
  EXPECT_EQ(options.deadZone, defaults.deadZone);
  EXPECT_EQ(options.mappingFile, defaults.mappingFile);
  EXPECT_EQ(options.palette, defaults.palette);
}

TEST(ConfigFile, EveryEntryIsApplied) {
  std::string warnings;
  const WindowOptions options = Read(
      "[window]\n"
      "fullscreen = true\n"
      "scale = \"fill\"\n"
      "pause_on_focus_loss = false\n"
      "[menu]\n"
      "key_repeat = true\n"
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
  EXPECT_TRUE(options.menuKeyRepeat);
  // The names keep the order and spelling of the file, and the list replaces the default one
  // instead of adding to it.
  EXPECT_EQ(Keys(options, GameKey::up), (std::vector<std::string>{"W", "Up"}));
  EXPECT_EQ(options.buttons[static_cast<int>(GameKey::esc)],
            (std::vector<std::string>{"start", "lefttrigger"}));
  // An empty list is allowed for a controller, unlike under [keys], where a game key must keep at
  // least one key.
  EXPECT_TRUE(options.buttons[static_cast<int>(GameKey::enter)].empty());
  EXPECT_EQ(options.deadZone, 0.5);
  EXPECT_EQ(options.mappingFile, "/cfg/pads.txt");  // beside the config file
}

TEST(ConfigFile, TheLanguageIsSkOrEnAndAnythingElseIsLeftOut) {
  const struct {
    std::string text;
    Language read;
    std::string warning;
  } cases[] = {
      {"language = \"en\"\n", Language::english, ""},
      {"language = \"sk\"\n", Language::slovak, ""},
      {"language = \"EN\"\n", Language::slovak,
       "vexa: /cfg/vexa.toml:1: language: expected \"sk\" or \"en\"; ignored\n"},
      {"language = 1\n", Language::slovak,
       "vexa: /cfg/vexa.toml:1: language: expected \"sk\" or \"en\"; ignored\n"},
      {"[window]\nlanguage = \"en\"\n", Language::slovak,
       "vexa: /cfg/vexa.toml:2: window.language: unknown key; ignored\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string warnings;
    EXPECT_EQ(ReadAll(c.text, warnings).language, c.read);
    EXPECT_EQ(warnings, c.warning);
  }
}

TEST(ConfigFile, ThePaletteIsOneOfItsNamesAndAnythingElseIsLeftOut) {
  // The part of the warning after the file and line, shared by a name in the wrong case and a
  // value that is no string.
  const std::string refused =
      "palette: expected \"game\", \"deuteranopia\", \"protanopia\" or \"tritanopia\"; "
      "ignored\n";
  const struct {
    std::string text;
    PaletteChoice read;
    std::string warning;
  } cases[] = {
      {"palette = \"deuteranopia\"\n", PaletteChoice::deuteranopia, ""},
      {"palette = \"protanopia\"\n", PaletteChoice::protanopia, ""},
      {"palette = \"tritanopia\"\n", PaletteChoice::tritanopia, ""},
      {"palette = \"Deuteranopia\"\n", PaletteChoice::own, "vexa: /cfg/vexa.toml:1: " + refused},
      {"palette = 2\n", PaletteChoice::own, "vexa: /cfg/vexa.toml:1: " + refused},
      {"[window]\npalette = \"protanopia\"\n", PaletteChoice::own,
       "vexa: /cfg/vexa.toml:2: window.palette: unknown key; ignored\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string warnings;
    EXPECT_EQ(ReadAll(c.text, warnings).window.palette, c.read);
    EXPECT_EQ(warnings, c.warning);
  }
}

// A key given to a game key leaves the default list that had it.
TEST(ConfigFile, AKeyTakenFromADefaultLeavesIt) {
  std::string warnings;
  // Names are compared without regard to case. The default list of the up key loses this one and
  // keeps "Keypad 8", so one key never stands for two game keys.
  const WindowOptions options = Read("[keys]\nspace = [\"up\"]\n", warnings);
  EXPECT_EQ(warnings, "");
  EXPECT_EQ(Keys(options, GameKey::space), std::vector<std::string>{"up"});
  EXPECT_EQ(Keys(options, GameKey::up), std::vector<std::string>{"Keypad 8"});
}

TEST(ConfigFile, ABrokenEntryIsReportedAndLeftOutAndTheRestApplied) {
  // Declared before the table because some of its checks capture it by reference and compare with
  // the default lists.
  const WindowOptions defaults;
  const struct {
    const char* name;
    std::string text;  // every file also gets right = ["D"] in [keys] at its end
    // Searched for within the warnings, so a case may give only the start or the middle of a
    // message, for instance where the rest is the parser's own wording.
    std::string warning;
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
      {"menu key repeat not a flag", "[menu]\nkey_repeat = 1\n",
       "vexa: /cfg/vexa.toml:2: menu.key_repeat: expected true or false; ignored\n",
       [](const WindowOptions& o) { return !o.menuKeyRepeat; }},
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
         // The first list to name the key keeps it. "w" is the same key as "W", so the whole
         // second list is refused and the down key falls back to its defaults.
         return Keys(o, GameKey::up) == std::vector<std::string>{"W"} &&
                Keys(o, GameKey::down) == Keys(defaults, GameKey::down);
       }},
      {"a game key without keys", "[keys]\nesc = []\n",
       "vexa: /cfg/vexa.toml:2: keys.esc: expected at least one key; ignored\n",
       [&](const WindowOptions& o) {
         // Refusing the empty list brings the default keys back, so the game key can still be
         // pressed.
         return Keys(o, GameKey::esc) == Keys(defaults, GameKey::esc);
       }},
      {"a mapping file that is no name", "[controller]\nmapping_file = 3\n",
       "controller.mapping_file: expected a file name",
       [](const WindowOptions& o) { return o.mappingFile.empty(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string warnings;
    // TOML does not allow a table to be opened twice, so the header is added only where the text
    // has none. "[keys]\nesc = []\n" gets just the line for right, while "[keys\n", which lacks
    // its bracket, gets a whole header too. A text that has the header must have it as its last
    // table.
    const bool endsInKeys = c.text.rfind("[keys]\n") != std::string::npos;
    const WindowOptions options =
        Read(c.text + (endsInKeys ? "" : "[keys]\n") + "right = [\"D\"]\n", warnings);
    EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    // One line break is one warning: the fault must not be reported twice or set off others.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_TRUE(c.kept(options));
    // This entry comes last, so it is applied only if reading went on past the fault.
    EXPECT_EQ(Keys(options, GameKey::right), std::vector<std::string>{"D"});
  }
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Lines the parser must not meet: reported as their own line and left out,
// the lines around them kept.
TEST(ConfigFile, ALineTheParserMustNotSeeIsLeftOutAlone) {
  // One "a" and 49,999 times ".a" make 50,000 parts. The quoted key further down is much nearer
  // the limit of 16: 17 quoted parts and the c make 18, and the spaces inside the quotes split
  // nothing.
  const std::string parts = "a" + Repeated(".a", 49999);
  const struct {
    const char* name;
    std::string line;  // line 2, between [window] and scale = 3
    std::string warning;
  } cases[] = {
      {"a dotted key of 50,000 parts", parts + " = 1", "a key of more than 16 parts"},
      {"a quoted dotted key", Repeated("\"a b\".", 17) + "c = 1", "a key of more than 16 parts"},
      {"a table header of 50,000 parts", "[" + parts + "]", "a key of more than 16 parts"},
      {"an inline table with a deep key", "x = {" + parts + " = 1}", "a key of more than 16 parts"},
      {"arrays nested 50,000 deep", "x = " + Repeated("[", 50000) + Repeated("]", 50000),
       "nested more than 16 deep"},
      {"inline tables nested 50,000 deep",
       "x = " + Repeated("{a = ", 50000) + "1" + Repeated("}", 50000), "nested more than 16 deep"},
      {"invalid UTF-8 at the line's start", "\xff\xfe = 1", "not UTF-8"},
      {"a UTF-16 surrogate", "# \xed\xa0\x80", "not UTF-8"},
      {"an overlong slash", "x = \"\xc0\xaf\"", "not UTF-8"},
      // Lines toml++ 3.3 would meet with a broken assumption.
      {"a header of three brackets", "[[[keys]", "a table header without a name"},
      {"a header of a sign", "[ =]", "a table header without a name"},
      {"a brace where a value belongs", "x = [1, }]", "a '}' where a value belongs"},
      {"a letter outside a string", "scale = 3\u00e9", "a letter outside ASCII outside a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string warnings;
    const WindowOptions options =
        Read("[window]\nfullscreen = true\n" + c.line + "\nscale = 3\n", warnings);
    // The whole text is compared, so a second warning, from the parser for example, would fail the
    // test.
    EXPECT_EQ(warnings, "vexa: /cfg/vexa.toml:3: " + c.warning + "; the line is ignored\n");
    EXPECT_TRUE(options.fullscreen);
    // Scale follows the dropped line and must still land in [window], even where that line looked
    // like the header of another table.
    EXPECT_EQ(options.scale, 3);
  }
}

TEST(ConfigFile, KeysOfSeveralPartsAndNestedListsWithinTheLimitsAreRead) {
  std::string warnings;
  // Text that only resembles a fault must pass. A dotted key opens its table by itself, with
  // quotes and spaces around the dot allowed; the 18 dotted letters stand in a comment, the "[" is
  // inside a string and nests nothing, and the accented letters are in a string and a comment.
  const WindowOptions options = Read(
      "window.scale = 4\n"
      "\"controller\" . dead_zone = 0.25\n"
      "controller.mapping_file = \"/p\u00e1dy.txt\" # r\u00fdchlo\n"
      "[keys]\n"
      "up = [\"W\"] # a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r, as a comment\n"
      "down = [\"S\", \"[\"]\n",
      warnings);
  EXPECT_EQ(warnings, "");
  EXPECT_EQ(options.scale, 4);
  EXPECT_EQ(options.deadZone, 0.25);
  EXPECT_EQ(Keys(options, GameKey::up), std::vector<std::string>{"W"});
  EXPECT_EQ(Keys(options, GameKey::down), (std::vector<std::string>{"S", "["}));
  // An absolute path is kept as it is, where a relative one is placed beside the config file.
  EXPECT_EQ(options.mappingFile, "/p\u00e1dy.txt");
}

// Each bad line is reported once, with its own number, and the good lines
// between and after them are all applied; the invalid UTF-8 among them is
// blamed on its own line, not the one before.
TEST(ConfigFile, AHundredThousandBadLinesAreEachReportedOnce) {
  constexpr int badLines = 100000;
  std::string text = "[window]\nfullscreen = true\n";
  for (int i = 0; i < badLines; ++i) text += i % 10 == 9 ? "\xff\n" : "= bad\n";
  text += "scale = 3\n[keys]\nup = [\"W\"]\n";
  std::string warnings;
  const WindowOptions options = Read(text, warnings);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(options.scale, 3);
  EXPECT_EQ(Keys(options, GameKey::up), std::vector<std::string>{"W"});
  // Each line's number, and whether it was the invalid UTF-8.
  std::vector<std::pair<int, bool>> told;
  std::istringstream lines(warnings);
  for (std::string warning; std::getline(lines, warning);) {
    const std::string start = "vexa: /cfg/vexa.toml:";
    ASSERT_TRUE(warning.starts_with(start)) << warning;
    ASSERT_TRUE(warning.ends_with("; the line is ignored")) << warning;
    // The number comes right after the start of the warning, and stoi stops at the colon behind
    // it.
    told.emplace_back(std::stoi(warning.substr(start.size())),
                      warning.ends_with(": not UTF-8; the line is ignored"));
  }
  // Sorting by line number leaves the order of the reports open; only their numbers and kinds are
  // judged.
  std::sort(told.begin(), told.end());
  // The count has to be right before the loop below uses it to index the list. With the exact
  // match there it also rules out a line reported twice or missed.
  ASSERT_EQ(told.size(), std::size_t{badLines});
  for (int i = 0; i < badLines; ++i) {
    // ASSERT ends the test at the first wrong line instead of printing up to 100,000 failures.
    ASSERT_EQ(told[i], std::make_pair(3 + i, i % 10 == 9)) << i;
  }
}

// An entry over several lines with a fault inside is left out whole; what
// came before it and after it is kept, however the entry ends.
TEST(ConfigFile, ABrokenEntryOfSeveralLinesIsLeftOutWhole) {
  const struct {
    const char* name;
    std::string entry;  // from line 5 on
    std::string warning;
  } cases[] = {
      // The list's last line, alone, is one more fault.
      {"a bad name in a list", "up = [\n  \"W\",\n  W,\n]\n",
       "vexa: /cfg/vexa.toml:7: Error while parsing value: could not determine value type; lines "
       "5 to 7 are ignored\nvexa: /cfg/vexa.toml:8: "},
      {"a list never closed", "up = [\"W\",\n", "vexa: /cfg/vexa.toml:5: "},
      {"a string never closed", "up = \"\"\"W\n\n", "vexa: /cfg/vexa.toml:6: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string warnings;
    const WindowOptions options =
        Read("[window]\nscale = 3\n[keys]\nright = [\"D\"]\n" + c.entry, warnings);
    // Only the start is compared, because the last warning goes on in words the table does not
    // give.
    EXPECT_TRUE(warnings.starts_with(c.warning)) << warnings;
    // The last expected warning is written without its line break, hence the 1 added: the first
    // case holds one break and expects two warnings, the others hold none and expect one.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'),
              std::count(c.warning.begin(), c.warning.end(), '\n') + 1)
        << warnings;
    EXPECT_EQ(Keys(options, GameKey::right), std::vector<std::string>{"D"});
    // The "W" that was read before the fault must not survive, so the list equals the one in
    // untouched options. The temporary lives until the comparison is done.
    EXPECT_EQ(Keys(options, GameKey::up), Keys(WindowOptions(), GameKey::up));
    EXPECT_EQ(options.scale, 3);
  }
}

// After a bad line the keys below it still belong to the table above it,
// and a key the rest of the file gives again keeps its first value.
TEST(ConfigFile, KeysAfterABadLineStayInTheirTable) {
  std::string warnings;
  const WindowOptions options = Read(
      "[window]\nscale = 3\n= bad\nfullscreen = true\nscale = 4\n[keys]\nup = [\"W\"]\n", warnings);
  EXPECT_EQ(options.scale, 3);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(Keys(options, GameKey::up), std::vector<std::string>{"W"});
  std::istringstream told(warnings);
  std::string first, second, more;
  std::getline(told, first);
  std::getline(told, second);
  EXPECT_TRUE(first.starts_with("vexa: /cfg/vexa.toml:3: ")) << warnings;
  EXPECT_EQ(second, "vexa: /cfg/vexa.toml:5: window.scale: given twice; ignored") << warnings;
  // There must be no third warning: the lines after the fault are neither reported again nor taken
  // for unknown keys.
  EXPECT_FALSE(std::getline(told, more)) << warnings;
}

TEST(ConfigFile, AFileThatIsNotThereSaysNothingUnlessNamed) {
  const std::string path = "/nonexistent/vexa.toml";
  std::ostringstream quiet;
  Options options;
  // The flag tells whether the player named the file. The usual config file may be absent without
  // a word, but a named one that cannot be read is reported.
  ReadConfigFile(path, false, SdlNames(), options, quiet);
  EXPECT_EQ(quiet.str(), "");
  std::ostringstream told;
  ReadConfigFile(path, true, SdlNames(), options, told);
  EXPECT_EQ(told.str(), "vexa: /nonexistent/vexa.toml: cannot be read; ignored\n");
}

}  // namespace

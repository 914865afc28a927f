// Reading vexa.toml with toml++, entry by entry.
#include "options/config_file.h"

#include <toml++/toml.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "host/files.h"
#include "options/config_parse.h"
#include "options/small_file.h"
#include "options/xdg_directories.h"

namespace {

// Reads the config file into Options one entry at a time, so a bad entry costs a warning and
// leaves its option as it was. ReadConfigFile fetches the text within a size limit and hands it to
// ReadConfigText, which runs a ConfigReader over the parsed table. The reader goes section by
// section, reporting unknown keys before it reads the known ones. Bindings take two passes, since
// an input given to one game key in the file must be removed from the defaults of the others.
constexpr double smallestDeadZone = 0.05;
constexpr double largestDeadZone = 0.95;
// Many times a file of every entry, and little to hold.
constexpr std::size_t largestConfig = std::size_t{1} << 20;

// Lives for one call of Read. It keeps references to the path, the input names and the warning
// stream, so all three must outlast it.
class ConfigReader {
 public:
  ConfigReader(const std::string& file, const InputNames& inputNames, std::ostream& out)
      : path(file), names(inputNames), warnings(out) {}

  void Read(const std::string& text, Options& options);

 private:
  using Lookup = std::function<std::optional<int>(std::string_view)>;

  void Warn(const toml::source_region& where, std::string_view key, std::string_view what);
  const toml::table* Section(const toml::table& root, std::string_view name);
  void ReadLanguage(const toml::node& value, Language& language);
  void ReadPalette(const toml::node& value, PaletteChoice& palette);
  void ReadWindow(const toml::table& window, WindowOptions& options);
  void ReadMenu(const toml::table& menu, WindowOptions& options);
  // A true or false of the section, or a warning; true when the key held one.
  bool ReadFlag(const toml::table& section, std::string_view sectionName, std::string_view key,
                bool& flag);
  void ReadScale(const toml::node& value, WindowOptions& options);
  void ReadController(const toml::table& controller, WindowOptions& options);
  void ReadBindings(const toml::table& section, std::string_view sectionName, const Lookup& lookup,
                    bool mayBeEmpty, Bindings& bindings);
  std::optional<std::vector<std::pair<std::string, int>>> ReadNames(const toml::node& value,
                                                                    const std::string& key,
                                                                    const Lookup& lookup,
                                                                    bool mayBeEmpty);
  // Every key but the game keys and `known`.
  void WarnUnknown(const toml::table& section, std::string_view sectionName, bool gameKeysKnown,
                   std::initializer_list<std::string_view> known);

  const std::string& path;
  const InputNames& names;
  std::ostream& warnings;
};

std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

void ConfigReader::Warn(const toml::source_region& where, std::string_view key,
                        std::string_view what) {
  // The line itself ends in "; ignored", so `what` should state only the fault, and the caller
  // must really leave the entry out.
  warnings << "vexa: " << path << ':' << FileLine(where) << ": " << OneLine(key) << ": "
           << OneLine(what) << "; ignored\n";
}

void ConfigReader::WarnUnknown(const toml::table& section, std::string_view sectionName,
                               bool gameKeysKnown, std::initializer_list<std::string_view> known) {
  for (auto&& [key, value] : section) {
    bool found = false;
    for (const std::string_view name : known) found = found || key.str() == name;
    // Game keys are looked for only where the section takes them, so a game key's name at the top
    // level is still reported.
    for (const GameKeyInfo& game : gameKeys)
      found = found || (gameKeysKnown && key.str() == game.name);
    if (found) continue;
    // Top-level keys have no prefix, so the warning names "palette" there but "window.scale"
    // inside a section.
    const std::string full = sectionName.empty()
                                 ? std::string(key.str())
                                 : std::string(sectionName) + "." + std::string(key.str());
    Warn(key.source(), full, "unknown key");
  }
}

const toml::table* ConfigReader::Section(const toml::table& root, std::string_view name) {
  const toml::node* const node = root.get(name);
  if (node == nullptr) return nullptr;
  if (!node->is_table()) Warn(node->source(), name, "expected a table");
  // as_table gives null for a node of another type, so callers need one test for both a missing
  // and a mistyped section; only the mistyped one is warned about.
  return node->as_table();
}

void ConfigReader::Read(const std::string& text, Options& options) {
  const toml::table root = ParseLeniently(text, path, warnings);
  // Each entry read below must also be named in this list, or it would take effect and still be
  // reported as unknown.
  WarnUnknown(root, "", false, {"language", "palette", "window", "menu", "keys", "controller"});
  if (const toml::node* chosen = root.get("language")) ReadLanguage(*chosen, options.language);
  if (const toml::node* chosen = root.get("palette")) ReadPalette(*chosen, options.window.palette);
  if (const toml::table* window = Section(root, "window")) ReadWindow(*window, options.window);
  if (const toml::table* menu = Section(root, "menu")) ReadMenu(*menu, options.window);
  if (const toml::table* keys = Section(root, "keys")) {
    // The section holds nothing but game keys, and the false passed below means each list needs at
    // least one key.
    WarnUnknown(*keys, "keys", true, {});
    ReadBindings(*keys, "keys", names.key, false, options.window.keys);
  }
  if (const toml::table* controller = Section(root, "controller")) {
    ReadController(*controller, options.window);
  }
}

void ConfigReader::ReadLanguage(const toml::node& value, Language& language) {
  // value_exact does not convert, so language = 1 yields no name and ends in the same warning as
  // an unknown name.
  const auto name = value.value_exact<std::string>();
  const std::optional<Language> named = name ? LanguageNamed(*name) : std::nullopt;
  if (named) {
    language = *named;
  } else {
    Warn(value.source(), "language", "expected \"sk\" or \"en\"");
  }
}

void ConfigReader::ReadPalette(const toml::node& value, PaletteChoice& palette) {
  const auto name = value.value_exact<std::string>();
  const std::optional<PaletteChoice> named = name ? PaletteNamed(*name) : std::nullopt;
  if (named) {
    palette = *named;
  } else {
    Warn(value.source(), "palette",
         "expected \"game\", \"deuteranopia\", \"protanopia\" or \"tritanopia\"");
  }
}

void ConfigReader::ReadWindow(const toml::table& window, WindowOptions& options) {
  WarnUnknown(window, "window", false, {"fullscreen", "scale", "pause_on_focus_loss"});
  // The flag counts as chosen even when the entry says false, since ReadFlag returns whether a
  // valid value was there, not the value itself.
  if (ReadFlag(window, "window", "fullscreen", options.fullscreen)) options.fullscreenChosen = true;
  ReadFlag(window, "window", "pause_on_focus_loss", options.pauseOnFocusLoss);
  if (const toml::node* scale = window.get("scale")) ReadScale(*scale, options);
}

void ConfigReader::ReadMenu(const toml::table& menu, WindowOptions& options) {
  WarnUnknown(menu, "menu", false, {"key_repeat"});
  ReadFlag(menu, "menu", "key_repeat", options.menuKeyRepeat);
}

// Returns false both for a missing key, which is silent, and for a value of another type, which is
// warned about. In either case `flag` keeps what it held.
bool ConfigReader::ReadFlag(const toml::table& section, std::string_view sectionName,
                            std::string_view key, bool& flag) {
  const toml::node* const value = section.get(key);
  if (value == nullptr) return false;
  if (const auto chosen = value->value_exact<bool>()) {
    flag = *chosen;
    return true;
  }
  Warn(value->source(), std::string(sectionName) + "." + std::string(key),
       "expected true or false");
  return false;
}

void ConfigReader::ReadScale(const toml::node& value, WindowOptions& options) {
  // Text other than "fill" goes on to the integer test and fails it, so scale = "2" in quotes is
  // warned about rather than converted.
  if (const auto text = value.value_exact<std::string>(); text && *text == "fill") {
    options.fill = true;
    options.scaleChosen = true;
    return;
  }
  const auto factor = value.value_exact<std::int64_t>();
  // The range is tested on the 64-bit value, before the cast to int could cut a huge number down
  // to one that looks valid.
  if (factor && *factor >= 1 && *factor <= largestScale) {
    options.scale = static_cast<int>(*factor);
    // The last size read wins: a factor switches fill off, just as "fill" above switches it on.
    options.fill = false;
    options.scaleChosen = true;
    return;
  }
  Warn(value.source(), "window.scale",
       "expected a whole factor from 1 to " + std::to_string(largestScale) + " or \"fill\"");
}

void ConfigReader::ReadController(const toml::table& controller, WindowOptions& options) {
  WarnUnknown(controller, "controller", true, {"dead_zone", "mapping_file"});
  // Here a list may be empty, so a player can leave a game key with no button at all.
  ReadBindings(controller, "controller", names.button, true, options.buttons);
  if (const toml::node* value = controller.get("dead_zone")) {
    // Unlike value_exact, value converts, so a whole number reaches the range test: dead_zone = 1
    // becomes 1.0 and is refused. TOML's nan is refused too, as its comparisons are false.
    const std::optional<double> share = value->value<double>();
    if (share && *share >= smallestDeadZone && *share <= largestDeadZone) {
      options.deadZone = *share;
    } else {
      // The limits are spelt out in this text, so it has to change along with the two constants.
      Warn(value->source(), "controller.dead_zone", "expected a number from 0.05 to 0.95");
    }
  }
  if (const toml::node* value = controller.get("mapping_file")) {
    if (const auto file = value->value_exact<std::string>()) {
      // A relative name is found beside the config file. The name is UTF-8,
      // as the file is and SDL takes it, on Windows as well, where a plain
      // path would pass it through the ANSI code page.
      const std::filesystem::path named(std::u8string(file->begin(), file->end()));
      const std::u8string beside =
          (std::filesystem::path(path).parent_path() / named).generic_u8string();
      // An empty name stays empty; joined to the folder it would name the folder itself. With the
      // config at /a/vexa.toml, "pads.txt" becomes /a/pads.txt, while an absolute name is kept as
      // written.
      options.mappingFile =
          file->empty() || named.is_absolute() ? *file : std::string(beside.begin(), beside.end());
    } else {
      Warn(value->source(), "controller.mapping_file", "expected a file name");
    }
  }
}

// A list is taken whole or not at all: one item that is not a string or names no input discards
// the rest. No value means the entry was refused, which is different from an empty list, a valid
// answer when mayBeEmpty is set.
std::optional<std::vector<std::pair<std::string, int>>> ConfigReader::ReadNames(
    const toml::node& value, const std::string& key, const Lookup& lookup, bool mayBeEmpty) {
  const toml::array* const list = value.as_array();
  if (list == nullptr) {
    Warn(value.source(), key, "expected a list of names");
    return std::nullopt;
  }
  std::vector<std::pair<std::string, int>> found;
  for (const toml::node& item : *list) {
    const auto name = item.value_exact<std::string>();
    if (!name) {
      Warn(item.source(), key, "expected a list of names");
      return std::nullopt;
    }
    const std::optional<int> input = lookup(*name);
    if (!input) {
      Warn(item.source(), key, "no key or button is named " + Quoted(*name));
      return std::nullopt;
    }
    // The name is kept for the bindings and the number for finding clashes.
    found.emplace_back(*name, *input);
  }
  if (found.empty() && !mayBeEmpty) {
    Warn(value.source(), key, "expected at least one key");
    return std::nullopt;
  }
  return found;
}

// An input holds one game key: a file's entry that takes an input another of
// its entries has is left out; a default loses the inputs the file gave away.
void ConfigReader::ReadBindings(const toml::table& section, std::string_view sectionName,
                                const Lookup& lookup, bool mayBeEmpty, Bindings& bindings) {
  std::map<int, std::string> taken;  // input -> the entry that has it
  // Marks the entries that were accepted. A refused entry stays false, so its game key keeps its
  // defaults and goes through the second pass like one the file never mentions.
  std::array<bool, gameKeyCount> fromFile{};
  for (int key = 0; key < gameKeyCount; ++key) {
    const toml::node* const value = section.get(gameKeys[key].name);
    if (value == nullptr) continue;
    const std::string fullKey = std::string(sectionName) + "." + std::string(gameKeys[key].name);
    const auto found = ReadNames(*value, fullKey, lookup, mayBeEmpty);
    if (!found) continue;
    std::optional<std::string> clash;
    // The check runs over the full list before anything is stored, so a clashing entry leaves no
    // trace in `taken`. Only earlier entries are in the map by then, so a name repeated within one
    // list is no clash.
    for (const auto& [name, input] : *found) {
      const auto owner = taken.find(input);
      if (owner != taken.end()) clash = Quoted(name) + " is already in " + owner->second;
    }
    if (clash) {
      Warn(value->source(), fullKey, *clash);
      continue;
    }
    // The file's list replaces the defaults instead of adding to them.
    bindings[key].clear();
    for (const auto& [name, input] : *found) {
      bindings[key].push_back(name);
      taken.emplace(input, fullKey);
    }
    fromFile[key] = true;
  }
  // This has to wait until all the entries are read, because a later one may claim an earlier
  // key's default. If the file gives the second game key an input that the first has by default,
  // the first loses it here, and may be left with none.
  for (int key = 0; key < gameKeyCount; ++key) {
    if (fromFile[key]) continue;
    std::erase_if(bindings[key], [&](const std::string& name) {
      const std::optional<int> input = lookup(name);
      // A name that the lookup does not know is kept, since it cannot be matched to a taken input.
      return input && taken.contains(*input);
    });
  }
}

// Why the file is not read, or nothing: only a regular file of at most
// largestConfig bytes is, so a FIFO, a device or a huge file costs nothing.
std::string_view ReadWholeFile(int fd, std::string& text) {
  switch (ReadSmallFile(fd, largestConfig, text)) {
    case SmallFileFault::none:
      return {};
    case SmallFileFault::directory:
      return "a directory, not a file";
    case SmallFileFault::notRegularFile:
      return "not a regular file";
    case SmallFileFault::tooLarge:
      // States largestConfig in words: 1 << 20 bytes is 1 MiB, so the two must change together.
      return "larger than 1 MiB";
    case SmallFileFault::unreadable:
      break;
  }
  return "cannot be read";
}

}  // namespace

std::string DefaultConfigPath(const char* xdgConfigHome, const char* home) {
  const std::string base = XdgDirectory(xdgConfigHome, home, ".config");
  // With no base folder the path stays empty, which ReadConfigFile takes as nothing to read.
  return base.empty() ? base : base + "/vexa/vexa.toml";
}

void ReadConfigFile(const std::string& path, bool mustExist, const InputNames& names,
                    Options& options, std::ostream& warnings) {
  if (path.empty()) return;
  const int fd = OpenWithoutWaiting(path.c_str());
  // errno is tested straight after the open, before another call can change it. ENOTDIR counts as
  // absent too, as when a folder in the path is really a file. Other failures, such as a refused
  // permission, are reported even for a file that need not exist.
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR) && !mustExist) return;
  std::string text;
  const std::string_view fault = fd < 0 ? "cannot be read" : ReadWholeFile(fd, text);
  // Closed before the fault is looked at, so the return below leaves no descriptor open.
  if (fd >= 0) CloseFile(fd);
  if (!fault.empty()) {
    warnings << "vexa: " << path << ": " << fault << "; ignored\n";
    return;
  }
  ReadConfigText(text, path, names, options, warnings);
}

void ReadConfigText(const std::string& text, const std::string& path, const InputNames& names,
                    Options& options, std::ostream& warnings) {
  // The options should hold their defaults on entry, because whatever the text does not set
  // validly keeps its value, apart from default bindings whose inputs the text gives to another
  // game key.
  ConfigReader(path, names, warnings).Read(text, options);
}

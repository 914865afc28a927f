// The options of the command line.
#include "options/command_line.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <string>

#include "options/config_file.h"
#include "options/config_text.h"
#include "options/player_places.h"

namespace {

// Turns the command line into Options, or into an exit status when the program is to end at once.
// CLI11 checks each value while parsing, and the choices that the config file can also make are
// held in Given. The config file is then read into the options and Given is laid over it, so the
// command line wins. That order matters, as does the checking, because the later conversions rely
// on values that have already passed.
constexpr int badUsage = 2;

// A whole factor or "fill"; the message names what was given.
std::string CheckScale(const std::string& value) {
  // An empty result is how a CLI11 check accepts a value; other text is the error message.
  if (value == "fill") return {};
  std::size_t used = 0;
  int factor = 0;
  try {
    factor = std::stoi(value, &used);
  } catch (const std::exception&) {
    // A failed conversion leaves factor at 0, so the range test below also turns down an empty
    // value, for which used and the size are both 0.
    used = 0;
  }
  // The whole word must have been consumed: "3x" converts to 3 but uses one character of two, so
  // it is refused.
  if (used == value.size() && factor >= 1 && factor <= largestScale) return {};
  return value + " is not a whole factor from 1 to " + std::to_string(largestScale) + " or fill";
}

// An empty word names no file: without the check the option would be as
// if not given, and the game would run unrecorded or live instead.
std::string CheckNamed(const std::string& value) {
  return value.empty() ? "an empty name is no file" : std::string{};
}

std::string CheckLanguage(const std::string& value) {
  return LanguageNamed(value) ? std::string{} : value + " is not sk or en";
}

std::string CheckPalette(const std::string& value) {
  return PaletteNamed(value) ? std::string{}
                             : value + " is not game, deuteranopia, protanopia or tritanopia";
}

// A check that adds nothing to the option's line in the help.
CLI::Validator Quiet(CLI::Validator validator) {
  validator.description("");
  return validator;
}

// Options the config file can also set wait here until it has been read. An empty string or false
// means the option was not given, which leaves the file's choice standing.
struct Given {
  bool fullscreen = false;
  bool window = false;
  std::string scale;
  std::string config;
  std::string language;
  std::string palette;
  bool printConfig = false;
};

// Writes what an informational option asked for: 0 when it reached the
// output, else the write's error number (EIO where the stream keeps none),
// reported on err, as any failed write ends the program.
int Told(const std::string& text, const char* what, std::ostream& out, std::ostream& err) {
  // Cleared first, so that an error number left by some earlier call is not reported as this
  // write's.
  errno = 0;
  out << text << std::flush;
  if (out) return 0;
  const int number = errno != 0 ? errno : EIO;
  err << "vexa: cannot write " << what << ": " << std::strerror(number) << "\n";
  return number;
}

void ApplyGiven(const Given& given, Options& options) {
  // The dereference relies on the check made during parsing, which lets through only names that
  // LanguageNamed knows; the palette below relies on its own check in the same way.
  if (!given.language.empty()) options.language = *LanguageNamed(given.language);
  WindowOptions& window = options.window;
  if (!given.palette.empty()) window.palette = *PaletteNamed(given.palette);
  if (given.fullscreen) window.fullscreen = true;
  // This undoes a fullscreen = true from the config file. The two flags exclude each other, so the
  // order of these lines decides nothing.
  if (given.window) window.fullscreen = false;
  if (given.fullscreen || given.window) window.fullscreenChosen = true;
  if (!given.scale.empty()) window.scaleChosen = true;
  if (given.scale == "fill") {
    window.fill = true;
  } else if (!given.scale.empty()) {
    // The config file may have asked for fill, so a factor has to switch it off. With fill in the
    // file and --scale 3 given, the result is fill off and scale 3.
    window.fill = false;
    window.scale = std::stoi(given.scale);
  }
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, const InputNames& names,
                            std::ostream& out, std::ostream& err) {
  CommandLine result;
  Given given;
  CLI::App app{"VEXA: a diver collects pearls while fish hunt it.", "vexa"};
  app.set_version_flag("--version", "vexa " VEXA_VERSION);
  auto* fullscreen = app.add_flag("--fullscreen", given.fullscreen, "Start in fullscreen");
  app.add_flag("--window", given.window, "Start in a window")->excludes(fullscreen);
  app.add_option("--scale", given.scale,
                 "The window's first size as a whole factor (1 to " + std::to_string(largestScale) +
                     "), or fill: the largest 4:3 picture")
      ->type_name("N|fill")
      ->check(CLI::Validator(CheckScale, ""));
  app.add_option("--language", given.language,
                 "The language of the game's screens and console: sk, Slovak, the game's own "
                 "(the default), or en, English")
      ->type_name("sk|en")
      ->check(CLI::Validator(CheckLanguage, ""));
  app.add_option("--palette", given.palette,
                 "The colours the game is shown in: game, its own (the default), or one that "
                 "keeps them apart for deuteranopia, protanopia or tritanopia")
      ->type_name("NAME")
      ->check(CLI::Validator(CheckPalette, ""));
  app.add_option("--config", given.config, "Read this config file instead of the usual one")
      ->type_name("FILE")
      ->check(Quiet(CLI::ExistingFile));
  // Written straight into the options, unlike the values in Given, because the config file has no
  // entry for it.
  auto* dataDir = app.add_option("--data-dir", result.options.dataDir,
                                 "Keep the high scores in DIR/vexa.dat instead of ./vexa.dat")
                      ->type_name("DIR")
                      ->check(Quiet(CLI::ExistingDirectory));
  app.add_flag("--user-data", result.options.userData,
               "Keep the high scores in " + PlayerDataFolderName() +
                   ", made when missing, as the menu entry does")
      ->excludes(dataDir);
  auto* record = app.add_option("--record", result.options.recordPath,
                                "Write the session down as a recording for vexa-replay")
                     ->type_name("FILE")
                     ->check(CLI::Validator(CheckNamed, ""));
  app.add_option("--play", result.options.playPath,
                 "Show a recording (a file, or an address from the page's Copy link) "
                 "instead of playing, leaving vexa.dat alone; while it plays [ and ] "
                 "change the speed, \\ pauses, full stop and comma go to the next and "
                 "the previous game")
      ->type_name("FILE")
      ->check(CLI::Validator(CheckNamed, ""))
      ->excludes(record);
  app.add_flag("--print-config", given.printConfig,
               "Print the config file with every default and exit");
  // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
  // come before the general one, or both would end as bad usage with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.exitStatus = Told(app.help(), "the help", out, err);
    return result;
  } catch (const CLI::CallForVersion& version) {
    result.exitStatus = Told(version.what() + std::string("\n"), "the version", out, err);
    return result;
  } catch (const CLI::ParseError& error) {
    err << "vexa: " << error.what() << "\n" << app.help();
    result.exitStatus = badUsage;
    return result;
  }
  // Answered before the config file is read, so a faulty file adds no warnings.
  if (given.printConfig) {
    result.exitStatus = Told(DefaultConfigText(), "the config", out, err);
    return result;
  }
  // The folder is looked up only after parsing has succeeded. It cannot overwrite a --data-dir,
  // since the two options exclude each other; an empty result means there is no folder to use and
  // ends the program with status 2.
  if (result.options.userData) {
    result.options.dataDir = PlayerDataFolder();
    if (result.options.dataDir.empty()) {
      err << "vexa: --user-data: " << NoPlayerDataFolder() << "\n" << app.help();
      result.exitStatus = badUsage;
      return result;
    }
  }
  // A file named by --config has to be there, while the usual one may be absent without a word.
  const bool named = !given.config.empty();
  ReadConfigFile(named ? given.config : PlayerConfigFile(), named, names, result.options, err);
  ApplyGiven(given, result.options);
  return result;
}

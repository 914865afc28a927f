// The default vexa.toml, written from the defaults themselves.
#include "options/config_text.h"

#include <cstdio>

#include "options/options.h"
#include "options/player_places.h"
#include "options/window_options.h"

namespace {

// Builds a TOML array of quoted strings on one line: the names W and Up give ["W", "Up"], and an
// empty list gives []. Nothing is escaped, so a name must hold no double quote or backslash if it
// is to read back unchanged.
std::string NameList(const std::vector<std::string>& names) {
  std::string list = "[";
  // The separator brings the opening quote with it and goes before each name but the first, so no
  // comma is left at the end.
  for (std::size_t i = 0; i < names.size(); ++i) list += (i == 0 ? "\"" : ", \"") + names[i] + "\"";
  return list + "]";
}

// Writes one "name = [...]" line for each game key, in the order of gameKeys. The same index picks
// the name and its list, so both must keep one order. A key with nothing bound still gets its
// line, with []. The last line ends in a newline too, so the caller's next text starts on a line
// of its own.
std::string BindingLines(const Bindings& bindings) {
  std::string lines;
  for (int key = 0; key < gameKeyCount; ++key) {
    lines += std::string(gameKeys[key].name) + " = " + NameList(bindings[key]) + "\n";
  }
  return lines;
}

}  // namespace

// Fills a fixed text with the values of a default-constructed Options, so a changed default shows
// up here by itself. Ranges told in the text's comments, such as the dead zone's, are plain words
// to be kept in step by hand; only the largest scale is filled in.
std::string DefaultConfigText() {
  const Options chosen;
  const WindowOptions& defaults = chosen.window;
  char deadZone[32];
  // Two decimals, so 0.5 is written as 0.50; a default with finer digits, say 0.333, would come
  // out rounded to 0.33.
  std::snprintf(deadZone, sizeof deadZone, "%.2f", defaults.deadZone);
  // The order matters: language and palette must stand before [window], since in TOML a key after
  // a header belongs to that table. Starting from a std::string makes each + join text, and the
  // choices between true and false need their brackets because + binds tighter than ?:.
  return std::string(
             "# vexa.toml: how the window program starts and which keys and buttons play.\n"
             "# Read from ") +
         PlayerConfigFileName() +
         "\n"
         "# or the file given with --config, never written; the command line wins\n"
         "# over it. Every value here is the default.\n"
         "\n"
         "# The language of the game's screens and console: \"sk\", Slovak, the\n"
         "# game's own, or \"en\", English.\n"
         "language = \"" +
         std::string(LanguageName(chosen.language)) +
         "\"\n"
         "\n"
         "# The colours the game is shown in: \"game\", its own, or one of those that\n"
         "# keep its colours apart for colour-blind players: \"deuteranopia\",\n"
         "# \"protanopia\", \"tritanopia\". Only the showing changes.\n"
         "palette = \"" +
         std::string(PaletteName(defaults.palette)) +
         "\"\n"
         "\n"
         "[window]\n"
         "# Start in fullscreen (true) or in a window (false); F11 switches.\n"
         "fullscreen = " +
         (defaults.fullscreen ? "true" : "false") +
         "\n"
         "# The window's first size as a whole factor of 640 x 480, 1 to " +
         std::to_string(largestScale) +
         " (the\n"
         "# picture then takes the largest whole factor that fits), or \"fill\": the\n"
         "# largest 4:3 picture, kept sharp.\n"
         "scale = " +
         std::to_string(defaults.scale) +
         "\n"
         "# Open the pause box when the window loses the keyboard during a game.\n"
         "pause_on_focus_loss = " +
         (defaults.pauseOnFocusLoss ? "true" : "false") +
         "\n"
         "\n"
         "[menu]\n"
         "# Up and Down move one item a press, and repeat after a pause while held,\n"
         "# as a keyboard repeats (true), or one item each pass of the menu while\n"
         "# held, as the DOS game (false).\n"
         "key_repeat = " +
         (defaults.menuKeyRepeat ? "true" : "false") +
         "\n"
         "\n"
         "[keys]\n"
         "# Each game key and the keyboard keys that hold it, by SDL's key names\n"
         "# (\"W\", \"Left Shift\", \"Keypad 8\"). A key left out of every list does\n"
         "# nothing in the game; the name entry still takes what it types.\n"
         "# Alt+Enter switches fullscreen only with an Alt that is in no list.\n" +
         BindingLines(defaults.keys) +
         "\n"
         "[controller]\n"
         "# Each game key and the controller inputs that hold it: the buttons a, b,\n"
         "# x, y, back, guide, start, leftstick, rightstick, leftshoulder,\n"
         "# rightshoulder, dpup, dpdown, dpleft, dpright, misc1, paddle1 to paddle4,\n"
         "# touchpad; the sticks' halves leftx-, leftx+, lefty-, lefty+, rightx-,\n"
         "# rightx+, righty-, righty+; the triggers lefttrigger, righttrigger.\n" +
         BindingLines(defaults.buttons) +
         "# The share of a stick's or trigger's travel that holds no key, 0.05 to\n"
         "# 0.95.\n"
         "dead_zone = " +
         deadZone +
         "\n"
         "# A file of SDL game controller mappings for controllers SDL does not\n"
         "# know, found beside this file when the name is relative; \"\" for none.\n"
         "mapping_file = \"" +
         defaults.mappingFile + "\"\n";
}

// A whole session from a game controller alone, recorded: the menu a press
// at a time, a setting changed, three games, a name of ten characters
// spelt, the high scores viewed and KONIEC; the recording holds only the
// keys a keyboard would give and replays to the same games and table.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "frontend/main_list.h"
#include "machine/console.h"
#include "played_window.h"
#include "shell/recording_check.h"
#include "virtual_pad.h"

namespace {

// The steps of a session, each press waiting for what the one before it
// did and held until its own effect shows.
class PadScript {
 public:
  explicit PadScript(std::unique_ptr<VirtualPad>& padToUse) : pad(padToUse) {}

  // Once `ready`, `act`.
  void Add(std::string what, std::function<bool()> ready, std::function<void()> act) {
    steps.push_back({std::move(what), std::move(ready), std::move(act)});
  }
  // The button pressed, held until `shows` and SDL has it down, then let
  // go until SDL has it up.
  void Tap(SDL_GameControllerButton button, std::string what, std::function<bool()> shows) {
    Add(
        what, [] { return true; }, [this, button] { pad->Button(button, true); });
    Add(
        what, [this, button, shows] { return pad->Shows(button) && shows(); },
        [this, button] { pad->Button(button, false); });
    Add(
        what + ", let go", [this, button] { return !pad->Shows(button); }, nullptr);
  }
  // The name spelt: each character from the place's first, A, or last, _,
  // then kept with Right.
  void Spell(const std::string& name) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    std::string typed;
    for (const char ch : name) {
      const auto place = static_cast<int>(alphabet.find(ch));
      const int size = static_cast<int>(alphabet.size());
      const bool up = place < size / 2;
      for (int step = 0; step < (up ? place + 1 : size - place); ++step) {
        const std::string shown =
            typed + alphabet[static_cast<std::size_t>(up ? step : size - 1 - step)];
        Tap(up ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN,
            "spelling " + shown, [shown] { return highScores.entries[2][1].Name() == shown; });
      }
      typed += ch;
      Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "keeping " + typed, [] { return true; });
    }
  }
  // An arrow in the menu, let go as soon as SDL has it down: the press
  // shows for one pass however short, so a machine that stalls never
  // holds it long enough to repeat.
  void Nudge(SDL_GameControllerButton button, std::string what, std::function<bool()> shows) {
    Add(
        what, [] { return true; }, [this, button] { pad->Button(button, true); });
    Add(
        what, [this, button] { return pad->Shows(button); },
        [this, button] { pad->Button(button, false); });
    Add(
        what + ", let go", [this, button, shows] { return !pad->Shows(button) && shows(); },
        nullptr);
  }
  std::vector<PlayStep> Steps() { return std::move(steps); }

 private:
  std::unique_ptr<VirtualPad>& pad;
  std::vector<PlayStep> steps;
};

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(PlayedWindowTest, AWholeSessionFromAControllerAloneRecordsAndReplaysExactly) {
  WindowOptions options;
  options.menuKeyRepeat = true;
  PlayedWindow& played = OpenWindow(options);
  std::unique_ptr<VirtualPad> pad;
  PadScript script(pad);
  // The menu's main list shows, with the highlight on the item.
  const auto On = [](int item) -> std::function<bool()> {
    return [item] { return Highlighted() == item; };
  };
  script.Add("the menu", On(newGameItem), nullptr);
  script.Add(
      "the pad plugged in", [] { return true; }, [&] { pad = std::make_unique<VirtualPad>(); });
  script.Add(
      "the pad taken", [&] { return pad->Taken(); }, nullptr);
  for (int item = 1; item <= speedItem; ++item) {
    script.Nudge(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down to item " + std::to_string(item), On(item));
  }
  script.Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "the speed up",
             [] { return settings.frameDelayMs == 0; });
  for (int item = speedItem - 1; item >= newGameItem; --item) {
    script.Nudge(SDL_CONTROLLER_BUTTON_DPAD_UP, "up to item " + std::to_string(item), On(item));
  }
  const auto nameEntry = [] { return NameEntryShown() && ReadingCharacter(); };
  const std::vector<std::string> names = {"AB_9BA9_AB", "", "_9"};
  for (const std::string& name : names) {
    script.Tap(SDL_CONTROLLER_BUTTON_START, "a game", [] { return game.playing; });
    script.Tap(SDL_CONTROLLER_BUTTON_BACK, "the pause box", PauseBoxShown);
    // The entry opens once Start is let go.
    script.Tap(SDL_CONTROLLER_BUTTON_START, "the game ended", [] { return true; });
    script.Add("the name entry", nameEntry, nullptr);
    script.Spell(name);
    script.Tap(SDL_CONTROLLER_BUTTON_START, "the name " + name + " taken", On(newGameItem));
  }
  for (int item = 1; item <= highScoreItem; ++item) {
    script.Nudge(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down to item " + std::to_string(item), On(item));
  }
  script.Tap(SDL_CONTROLLER_BUTTON_START, "the high scores",
             [] { return graph.IsOpen() && Highlighted() == -1; });
  script.Tap(SDL_CONTROLLER_BUTTON_BACK, "back from the high scores", On(highScoreItem));
  script.Tap(SDL_CONTROLLER_BUTTON_BACK, "KONIEC", On(quitItem));
  script.Add(
      "KONIEC chosen", [] { return true; },
      [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, true); });
  const std::filesystem::path recording = scores / "session.vexa";
  EXPECT_EQ(played.PlayRecordedToItsEnd(script.Steps(), recording.string()), "");
  EXPECT_EQ(played.Status(), 0);

  // Every key the recording holds is one of the pad's (the arrows, Space,
  // Alt, Esc, Enter) or one the name was spelt with (Backspace, the keys of
  // letters, digits and _); nothing is typed without a key.
  const std::string text = ReadWhole(recording);
  const std::map<std::string, int> named = {
      {"Up", 0x48},  {"Down", 0x50}, {"Left", 0x4b},  {"Right", 0x4d},     {"Space", 0x39},
      {"Alt", 0x38}, {"Esc", 0x01},  {"Enter", 0x1c}, {"Backspace", 0x0e},
  };
  std::istringstream lines(text);
  int keys = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string time, kind, key;
    fields >> time >> kind >> key;
    EXPECT_NE(kind, "unbound") << line;
    if (kind != "key" && kind != "up" && kind != "down") continue;
    ++keys;
    const int make = key.starts_with("0x") ? std::stoi(key, nullptr, 16) & 0x7F
                     : named.contains(key) ? named.at(key)
                                           : -1;
    const bool spelt = (make >= 0x02 && make <= 0x0c) || (make >= 0x10 && make <= 0x32);
    EXPECT_TRUE(spelt ||
                (make >= 0 && std::any_of(named.begin(), named.end(),
                                          [make](const auto& n) { return n.second == make; })))
        << line;
  }
  EXPECT_GT(keys, 100);

  // Replayed headless, the games end as recorded and leave the same table.
  FreshProgram();
  const VerifyReport report = VerifyRecording(text);
  EXPECT_EQ(report.verdict, Verdict::held) << report.problem;
  EXPECT_EQ(report.games.size(), names.size());
  ASSERT_TRUE(report.table.has_value());
  EXPECT_EQ(report.table->entries[2][1].Name(), "_9");
  EXPECT_EQ(report.table->entries[2][2].Name(), "Mr. Bezmen");
  EXPECT_EQ(report.table->entries[2][3].Name(), "AB_9BA9_AB");
}

}  // namespace

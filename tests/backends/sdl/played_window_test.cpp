// The whole program in the window, played as a player would: with a game
// controller plugged in while it runs, with keys bound in a config file, and
// with the window losing the keyboard in the menu and in a game.
#include "played_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "machine/console.h"
#include "machine/keyboard.h"
#include "options/config_file.h"
#include "options/input_names.h"
#include "scores/highscores.h"
#include "virtual_pad.h"
#include "world/bodies.h"

namespace {

// Written straight into the diver before the weapon is tried, so the result does not hang on the
// charge a game happens to have by then.
constexpr std::int16_t fullCharge = 5000;

// Counts the program's waits: true once `count` have passed since the first call.
std::function<bool()> AfterWaits(int count) {
  // The count lives in the closure and starts when its step becomes the current one, since the
  // window asks just that step, once a wait. With a count of 10 the first ten calls give false and
  // the eleventh true.
  return [count, seen = 0]() mutable { return ++seen > count; };
}

// A key name that KeyNamed does not find becomes an empty result; one it finds is passed on as a
// plain int.
InputNames SdlNames() {
  return {[](std::string_view name) -> std::optional<int> {
            const auto scancode = KeyNamed(name);
            return scancode ? std::optional<int>(*scancode) : std::nullopt;
          },
          ControllerInputNamed};
}

// Each step's condition is the effect of the action before it, so a press that does nothing stops
// the list there and Play returns that step's name. The steps run inside Play, after the lists
// here are built, and so take the pad and the start position by reference.
TEST_F(PlayedWindowTest, AControllerPlaysFromTheMenuThroughAGameAndSpellsItsName) {
  PlayedWindow& played = OpenWindow();
  // Empty until the first step plugs it in with the menu already showing.
  std::unique_ptr<VirtualPad> pad;
  double startX = 0;
  std::vector<PlayStep> steps{
      {"the menu", [] { return Highlighted() == 0; },
       [&] { pad = std::make_unique<VirtualPad>(); }},
      {"the pad taken while the program runs", [&] { return pad->Taken(); },
       [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0.9); }},
      {"the stick moving the highlight down", [] { return Highlighted() > 0; },
       [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0); }},
      {"the stick let go", [] { return !KeyHeld(keyDown); },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true); }},
      {"the D-pad moving it back up", [] { return Highlighted() == 0; },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false); }},
      {"the D-pad let go", [] { return !KeyHeld(keyUp); },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, true); }},
      {"Start starting a game", [] { return game.playing; },
       [&] {
         pad->Button(SDL_CONTROLLER_BUTTON_START, false);
         // Taken before the stick is pushed, so the next step measures the distance swum from
         // here.
         startX = world.diver.x;
         pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9);
       }},
      {"the stick swimming right", [&] { return world.diver.x > startX + 20; },
       [&] {
         pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
         world.diver.weaponCharge = fullCharge;
         pad->Button(SDL_CONTROLLER_BUTTON_B, true);
       }},
      {"B switching the weapon on", [] { return world.diver.weaponOn; },
       [&] {
         pad->Button(SDL_CONTROLLER_BUTTON_B, false);
         pad->Button(SDL_CONTROLLER_BUTTON_BACK, true);
       }},
      {"Back opening the pause box", PauseBoxShown,
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_BACK, false); }},
      {"Back let go", [] { return !KeyHeld(keyEsc); },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_BACK, true); }},
      {"Back closing the box", [] { return !PauseBoxShown(); },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_BACK, false); }},
      {"the game going on", AfterWaits(10),
       [&] {
         // One press of Back must close the box and no more: ten waits later the game still runs
         // and the box has not come back.
         EXPECT_TRUE(game.playing);
         EXPECT_FALSE(PauseBoxShown());
         // The box is opened a second time to try Start in it, which ends the game where Back went
         // on with it.
         pad->Button(SDL_CONTROLLER_BUTTON_BACK, true);
       }},
      {"the pause box again", PauseBoxShown,
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_BACK, false); }},
      {"Back let go again", [] { return !KeyHeld(keyEsc); },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, true); }},
      {"Start closing the box", [] { return !PauseBoxShown(); },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, false); }},
      {"the game ending at the name entry", [] { return NameEntryShown() && ReadingCharacter(); },
       [&] { pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true); }},
  };
  // The name spelt: each press shows in the name at once (Right, A and B
  // in the next one), and is let go before the next.
  const struct {
    // The button of a tap and the whole name expected while it is down. A keeps a character as
    // Right does, and B takes one back as Left does: A9 kept, Up gives A9A, B gives A9, Left gives
    // A.
    SDL_GameControllerButton button;
    const char* name;
  } spelt[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "A"},    {SDL_CONTROLLER_BUTTON_DPAD_UP, "B"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "A"},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "A"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "A_"}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "A9"},
      {SDL_CONTROLLER_BUTTON_A, "A9"},         {SDL_CONTROLLER_BUTTON_DPAD_UP, "A9A"},
      {SDL_CONTROLLER_BUTTON_B, "A9"},         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "A"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "AA"},
  };
  // Two steps for each tap, one that sees its effect and one that sees it let go. The first button
  // is already down, pressed by the last step above.
  for (std::size_t i = 0; i < std::size(spelt); ++i) {
    const auto& tap = spelt[i];
    const std::string name = tap.name;
    const auto next =
        i + 1 < std::size(spelt) ? spelt[i + 1].button : SDL_CONTROLLER_BUTTON_INVALID;
    // The name, the tap and the next button are captured by value, because these functions run in
    // Play when the loop's own variables are gone.
    steps.push_back({"the pad spelling " + name,
                     [&, name, tap] {
                       // The name alone would not do: Right leaves A as it was, so the button must
                       // be seen down as well.
                       return pad->Shows(tap.button) && highScores.entries[2][1].Name() == name;
                     },
                     [&, tap] {
                       EXPECT_FALSE(KeyHeld(keyUp) || KeyHeld(keyDown) || KeyHeld(keyLeft) ||
                                    KeyHeld(keyRight) || KeyHeld(keySpace) || KeyHeld(keyAlt))
                           << "a spelling press held its game key";
                       pad->Button(tap.button, false);
                     }});
    // Up comes twice in a row in the list, and the second counts as a new press just when SDL has
    // seen the first one end.
    steps.push_back({"the press let go", [&, tap] { return !pad->Shows(tap.button); },
                     [&, next] {
                       if (next != SDL_CONTROLLER_BUTTON_INVALID) pad->Button(next, true);
                     }});
  }
  // The name is AA here with its last character still being chosen, so the stick should step that
  // one on to B.
  steps.push_back({"the stick up: B", [] { return true; },
                   [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -0.9); }});
  steps.push_back({"the stick spelling AB", [] { return highScores.entries[2][1].Name() == "AB"; },
                   [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0); }});
  // Start waits until SDL reads the stick as centred, so the two never overlap.
  steps.push_back({"the stick let go",
                   [&] { return pad->ShowsAxis(SDL_CONTROLLER_AXIS_LEFTY) == 0; },
                   [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, true); }});
  steps.push_back({"Start taking the name", [] { return Highlighted() == 0; },
                   [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, false); }});
  // Empty when each step was reached; otherwise the step that was still waiting when the program
  // ended, for instance after the twenty-second limit.
  const std::string missed = played.Play(std::move(steps));
  EXPECT_EQ(missed, "");
  EXPECT_EQ(played.Status(), 0);
  EXPECT_EQ(highScores.entries[2][1].Name(), "AB");
}

TEST_F(PlayedWindowTest, KeysBoundInTheConfigFilePlayAndTheOldAltDoesNothing) {
  Options read;
  std::ostringstream warnings;
  ReadConfigText(
      "[keys]\n"
      "left = [\"A\"]\n"
      "right = [\"D\"]\n"
      "up = [\"W\"]\n"
      "down = [\"S\"]\n"
      "alt = [\"Left Shift\", \"Right Alt\"]\n",
      "vexa.toml", SdlNames(), read, warnings);
  // A warning would mean that a binding was not taken as written, and the steps below would then
  // wait for keys that do nothing.
  ASSERT_EQ(warnings.str(), "");
  PlayedWindow& played = OpenWindow(read.window);
  double startX = 0;
  double startY = 0;
  const std::string missed = played.Play({
      {"the menu", [] { return Highlighted() == 0; }, [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_S); }},
      {"S moving the highlight down", [] { return Highlighted() > 0; },
       [] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_S);
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
       }},
      {"W moving it back up", [] { return Highlighted() == 0; },
       [] { PushKey(SDL_KEYUP, SDL_SCANCODE_W); }},
      {"W let go", [] { return !KeyHeld(keyUp); },
       [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); }},
      {"a game", [] { return game.playing; },
       [&] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
         // Used twice: here for the way right, and set again before A is pressed for the way left.
         startX = world.diver.x;
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_D);
       }},
      {"D swimming right", [&] { return world.diver.x > startX + 20; },
       [&] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_D);
         startY = world.diver.y;
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_S);
       }},
      {"S swimming down", [&] { return world.diver.y > startY + 20; },
       [&] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_S);
         startX = world.diver.x;
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
       }},
      {"A swimming left", [&] { return world.diver.x < startX - 20; },
       [] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_A);
         // Charged before the old Alt is pressed, or the weapon could stay off for want of charge
         // and the check would prove nothing about the key.
         world.diver.weaponCharge = fullCharge;
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, KMOD_LALT);
       }},
      {"frames with the old Alt held", AfterWaits(20),
       [] {
         // Something that must not happen cannot be waited for, so the key is held for twenty
         // waits first and the weapon looked at afterwards.
         EXPECT_FALSE(world.diver.weaponOn) << "the old Alt switched the weapon on";
         EXPECT_FALSE(KeyHeld(keyAlt));
         PushKey(SDL_KEYUP, SDL_SCANCODE_LALT);
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
       }},
      {"Left Shift switching the weapon on", [] { return world.diver.weaponOn; },
       [] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_LSHIFT);
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
       }},
      {"the pause box", PauseBoxShown, [] { PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE); }},
      {"Esc let go", [] { return !KeyHeld(keyEsc); },
       [] {
         // Right Alt is bound as the game's Alt here, so Enter pressed with it must still reach
         // the game and close the box. The Enter event carries the modifier, as a keyboard's
         // would.
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_RALT, KMOD_RALT);
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_RALT);
       }},
      {"Alt+Enter closing the pause box while that Alt is bound", [] { return !PauseBoxShown(); },
       [] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_RALT);
         PushKey(SDL_KEYUP, SDL_SCANCODE_RALT);
       }},
      {"the game ending at the name entry", NameEntryShown,
       [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); }},
      {"the menu again", [] { return Highlighted() == 0; },
       [] { PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN); }},
  });
  EXPECT_EQ(missed, "");
}

// The highlight is first moved off both ends of the menu, so that a loss taken for Esc would show
// as a jump to the last item, 7.
TEST_F(PlayedWindowTest, LosingTheWindowPausesAGameButMovesNothingInTheMenu) {
  PlayedWindow& played = OpenWindow();
  const std::string missed = played.Play({
      {"the menu", [] { return Highlighted() == 0; },
       [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_DOWN); }},
      {"the highlight on a later item", [] { return Highlighted() > 0 && Highlighted() < 7; },
       [] { PushKey(SDL_KEYUP, SDL_SCANCODE_DOWN); }},
      {"Down let go", [] { return !KeyHeld(keyDown); }, PushFocusLoss},
      {"menu passes after the loss", AfterWaits(20),
       [] {
         EXPECT_GT(Highlighted(), 0);
         EXPECT_LT(Highlighted(), 7) << "losing the window acted as Esc in the menu";
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
       }},
      {"the first item", [] { return Highlighted() == 0; },
       [] { PushKey(SDL_KEYUP, SDL_SCANCODE_UP); }},
      {"Up let go", [] { return !KeyHeld(keyUp); },
       [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); }},
      {"a game", [] { return game.playing; },
       [] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
       }},
      {"frames with Right held", AfterWaits(10),
       [] {
         // The loss in the menu must not be remembered and pause the game that starts later.
         EXPECT_FALSE(PauseBoxShown()) << "the loss in the menu paused the game";
         // Right is still down at this moment, and no key-up event is sent for it. The next step
         // checks that the game's key is let go all the same.
         PushFocusLoss();
       }},
      {"the pause box", PauseBoxShown, [] { EXPECT_FALSE(KeyHeld(keyRight)); }},
      {"the box waiting", AfterWaits(20),
       [] {
         // With no key pressed the box must stay for twenty waits, and just the Esc that follows
         // closes it.
         EXPECT_TRUE(PauseBoxShown());
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
       }},
      {"Esc going on with the game", [] { return !PauseBoxShown() && game.playing; },
       [] { PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE); }},
  });
  EXPECT_EQ(missed, "");
}

TEST_F(PlayedWindowTest, WithKeyRepeatAPressMovesTheMenuOneItemAndHoldingRepeats) {
  WindowOptions options;
  // With this on, the key table lets go of Down between repeats although no key-up has come, which
  // is what the third step waits for.
  options.menuKeyRepeat = true;
  PlayedWindow& played = OpenWindow(options);
  int before = -1;
  const std::string missed = played.Play({
      {"the menu", [] { return Highlighted() == 0; },
       [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_DOWN); }},
      {"Down moving the highlight", [] { return Highlighted() == 1; }, nullptr},
      {"the table letting go of Down still held", [] { return !KeyHeld(keyDown); },
       [] { EXPECT_EQ(Highlighted(), 1) << "more than one item for one press"; }},
      {"the repeat moving it on", [] { return Highlighted() >= 2; },
       [] { PushKey(SDL_KEYUP, SDL_SCANCODE_DOWN); }},
      {"Down let go", [] { return !KeyHeld(keyDown); },
       [&] {
         // How far the repeat got depends on timing, so the item is noted here and the tap is
         // measured from it: from 2 it must end on 1.
         before = Highlighted();
         // Pressed and let go before a pass could see it.
         PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
         PushKey(SDL_KEYUP, SDL_SCANCODE_UP);
       }},
      {"the tap moving it one item up", [&] { return Highlighted() == before - 1; }, nullptr},
      {"menu passes after the tap", AfterWaits(30),
       [&] {
         // Thirty waits later the tap has neither repeated nor left Up held.
         EXPECT_EQ(Highlighted(), before - 1);
         EXPECT_FALSE(KeyHeld(keyUp));
       }},
  });
  EXPECT_EQ(missed, "");
}

// The counterpart of the pause test above, with the same loss in a running game. The last step
// leaves the game going, and Play then closes the program.
TEST_F(PlayedWindowTest, WithoutPauseOnFocusLossAGameGoesOn) {
  WindowOptions options;
  options.pauseOnFocusLoss = false;
  PlayedWindow& played = OpenWindow(options);
  const std::string missed = played.Play({
      {"the menu", [] { return Highlighted() == 0; },
       [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); }},
      {"a game", [] { return game.playing; },
       [] {
         PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
         PushFocusLoss();
       }},
      {"frames after the loss", AfterWaits(30), [] { EXPECT_FALSE(PauseBoxShown()); }},
  });
  EXPECT_EQ(missed, "");
}

}  // namespace

// Game controllers in the window backend: plugged in while it runs, each
// bound button and stick half as a key of the table, the dead zone, what a
// press types, and a controller pulled out letting go of its keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "machine/keyboard.h"
#include "sdl_window_fixture.h"
#include "virtual_pad.h"

namespace {

using namespace std::string_literals;

class SdlControllerTest : public DummyWindowTest {
 protected:
  void SetUp() override {
    // The dummy driver gives no window the keyboard, and without it SDL
    // holds back every controller press.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    DummyWindowTest::SetUp();
  }

  void SleepNow() { backend->SleepUntil(backend->NowMs()); }

  // A pad plugged in and taken by the backend.
  void PlugIn(VirtualPad& pad) {
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    for (int pass = 0; pass < 100 && !pad.Taken(); ++pass) SleepNow();
    ASSERT_TRUE(pad.Taken());
  }

  static std::string TakeBuffer() {
    std::string chars;
    while (!keyboardBuffer.Empty()) chars += keyboardBuffer.Pop();
    return chars;
  }
};

TEST_F(SdlControllerTest, EachDefaultButtonHoldsItsKey) {
  VirtualPad pad;
  PlugIn(pad);
  const struct {
    SDL_GameControllerButton button;
    std::uint16_t key;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, keyUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, keyDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, keyLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, keyRight},
      {SDL_CONTROLLER_BUTTON_A, keySpace},        {SDL_CONTROLLER_BUTTON_B, keyAlt},
      {SDL_CONTROLLER_BUTTON_X, keyCtrl},         {SDL_CONTROLLER_BUTTON_BACK, keyEsc},
      {SDL_CONTROLLER_BUTTON_START, keyEnter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    pad.Button(c.button, true);
    SleepNow();
    EXPECT_TRUE(KeyHeld(c.key));
    pad.Button(c.button, false);
    SleepNow();
    EXPECT_FALSE(KeyHeld(c.key));
  }
  // Unbound buttons hold nothing.
  pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
  pad.Button(SDL_CONTROLLER_BUTTON_GUIDE, true);
  SleepNow();
  for (const auto& c : cases) EXPECT_FALSE(KeyHeld(c.key));
}

TEST_F(SdlControllerTest, TheStickHoldsTheArrowsPastTheDeadZone) {
  VirtualPad pad;
  PlugIn(pad);
  const struct {
    SDL_GameControllerAxis axis;
    double travel;
    std::uint16_t held;  // 0: none
  } cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -0.9, keyLeft}, {SDL_CONTROLLER_AXIS_LEFTX, 0.9, keyRight},
      {SDL_CONTROLLER_AXIS_LEFTY, -0.9, keyUp},   {SDL_CONTROLLER_AXIS_LEFTY, 0.9, keyDown},
      {SDL_CONTROLLER_AXIS_LEFTX, -0.25, 0},      {SDL_CONTROLLER_AXIS_LEFTY, 0.25, 0},
      {SDL_CONTROLLER_AXIS_RIGHTX, 0.9, 0},       {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SDL_GameControllerGetStringForAxis(c.axis)) + " " +
                 std::to_string(c.travel));
    pad.Axis(c.axis, c.travel);
    SleepNow();
    for (const std::uint16_t key : {keyLeft, keyRight, keyUp, keyDown}) {
      EXPECT_EQ(KeyHeld(key), key == c.held);
    }
    pad.Axis(c.axis, 0);
    SleepNow();
    EXPECT_FALSE(c.held != 0 && KeyHeld(c.held));
  }
}

TEST_F(SdlControllerTest, AKeyStaysHeldWhileAnyOfItsInputsHoldsIt) {
  VirtualPad pad;
  PlugIn(pad);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -0.9);
  SleepNow();
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyLeft));  // the D-pad still holds it
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  SleepNow();
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyLeft));  // and now the keyboard
  PushKey(SDL_KEYUP, SDL_SCANCODE_LEFT);
  SleepNow();
  EXPECT_FALSE(KeyHeld(keyLeft));
}

// Enter and Esc type their characters, as the name entry and the boxes read
// them; the arrows type nothing, so a pad never puts letters into a name.
TEST_F(SdlControllerTest, OnlyStartBackAndATypeCharacters) {
  VirtualPad pad;
  PlugIn(pad);
  const struct {
    SDL_GameControllerButton button;
    std::string typed;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_START, "\r"}, {SDL_CONTROLLER_BUTTON_BACK, "\x1b"},
      {SDL_CONTROLLER_BUTTON_A, " "},      {SDL_CONTROLLER_BUTTON_B, ""},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, ""}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    pad.Button(c.button, true);
    SleepNow();
    EXPECT_EQ(TakeBuffer(), c.typed);
    pad.Button(c.button, false);
    SleepNow();
  }
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9);
  SleepNow();
  EXPECT_EQ(TakeBuffer(), "");
}

TEST_F(SdlControllerTest, RemovedWithoutReleasesItLetsGoOfEveryKeyItHeld) {
  VirtualPad pad;
  PlugIn(pad);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  pad.Button(SDL_CONTROLLER_BUTTON_B, true);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0.9);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
  SleepNow();
  for (const std::uint16_t held : {keyLeft, keySpace, keyAlt, keyDown, keyCtrl}) {
    ASSERT_TRUE(KeyHeld(held));
  }
  // Announced gone with no releases of its own: the backend lets go.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = pad.Id();
  SDL_PushEvent(&removed);
  SleepNow();
  for (const std::uint16_t released : {keyLeft, keySpace, keyAlt, keyDown}) {
    EXPECT_FALSE(KeyHeld(released));
  }
  EXPECT_TRUE(KeyHeld(keyCtrl));  // the keyboard's key is its own
  EXPECT_FALSE(pad.Taken());
}

TEST_F(SdlControllerTest, UnpluggedItLetsGoOfEveryKeyItHeld) {
  VirtualPad pad;
  PlugIn(pad);
  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9);
  SleepNow();
  ASSERT_TRUE(KeyHeld(keyEnter) && KeyHeld(keyRight));
  pad.Unplug();
  SleepNow();
  EXPECT_FALSE(KeyHeld(keyEnter));
  EXPECT_FALSE(KeyHeld(keyRight));
}

TEST_F(SdlControllerTest, BoundButtonsAndDeadZoneComeFromTheOptions) {
  WindowOptions options;
  options.buttons[static_cast<int>(GameKey::esc)] = {"start"};
  options.buttons[static_cast<int>(GameKey::enter)] = {"y", "righttrigger"};
  options.buttons[static_cast<int>(GameKey::left)] = {"leftx-"};
  options.deadZone = 0.1;
  OpenBackend(options);
  VirtualPad pad;
  PlugIn(pad);
  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -0.25);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyEsc));
  EXPECT_FALSE(KeyHeld(keyEnter));
  EXPECT_TRUE(KeyHeld(keyLeft));                      // past the smaller dead zone
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);  // no longer bound
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.5);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyEnter));
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  SleepNow();
  EXPECT_FALSE(KeyHeld(keyLeft));
}

// The benchmarks' switch: the game beside it then runs without the
// subsystem, so the figures compare what the subsystem costs.
TEST_F(SdlControllerTest, TheMeasuringSwitchLeavesTheSubsystemClosed) {
  ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  SetEnvironment("VEXA_CONTROLLERS_CLOSED", "1");
  OpenBackend();
  const Uint32 opened = SDL_WasInit(SDL_INIT_GAMECONTROLLER);
  SetEnvironment("VEXA_CONTROLLERS_CLOSED", nullptr);
  EXPECT_EQ(opened, 0u);
}

}  // namespace

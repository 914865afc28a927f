// The window backend on SDL's dummy video driver: key events into the key
// table and buffer, the window's own keys, focus loss, quitting and waits.
#include "backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "machine/keyboard.h"
#include "quit_requests.h"
#include "sdl_window_fixture.h"
#include "support/fresh_program.h"
#include "support/host.h"

namespace {

using namespace std::string_literals;

class SdlBackendTest : public DummyWindowTest {
 protected:
  static std::string TakeBuffer() {
    std::string chars;
    while (!keyboardBuffer.Empty()) chars += keyboardBuffer.Pop();
    return chars;
  }

  void SleepNow() { backend->SleepUntil(backend->NowMs()); }

  // Keys pressed and let go in a storm; the releases of those in `dropped`
  // never reach the queue, as when it overflows.
  static void Storm(int rounds, const std::vector<SDL_Scancode>& dropped) {
    const SDL_Scancode keys[] = {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,
                                 SDL_SCANCODE_DOWN, SDL_SCANCODE_SPACE, SDL_SCANCODE_LCTRL,
                                 SDL_SCANCODE_LALT, SDL_SCANCODE_RETURN};
    for (int round = 0; round < rounds; ++round) {
      for (const SDL_Scancode key : keys) {
        PushKey(SDL_KEYDOWN, key);
        const bool drop =
            round == rounds - 1 && std::find(dropped.begin(), dropped.end(), key) != dropped.end();
        PushKey(SDL_KEYUP, key, KMOD_NONE, 0, drop);
      }
    }
  }
};

TEST_F(SdlBackendTest, PressSetsTheTableAndTypesItsCharacter) {
  PushPress(SDL_SCANCODE_A, "a");
  SleepNow();
  EXPECT_TRUE(KeyHeld(0x1E));
  EXPECT_EQ(TakeBuffer(), "a");
  PushKey(SDL_KEYUP, SDL_SCANCODE_A);
  SleepNow();
  EXPECT_FALSE(KeyHeld(0x1E));
}

TEST_F(SdlBackendTest, ExtendedKeysTypeZeroAndTheirCode) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyUp));
  EXPECT_EQ(TakeBuffer(), "\0\x48"s);
}

TEST_F(SdlBackendTest, RepeatsChangeNothing) {
  PushPress(SDL_SCANCODE_B, "b");
  SleepNow();
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_B, KMOD_NONE, 1);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "b", sizeof text.text.text);
  SDL_PushEvent(&text);
  SleepNow();
  EXPECT_TRUE(KeyHeld(0x30));
  EXPECT_EQ(TakeBuffer(), "b");  // neither taken out nor typed again
}

TEST_F(SdlBackendTest, WaitPassTakesOneKeyEventAndSleepTakesAll) {
  PushPress(SDL_SCANCODE_X, "x");
  PushPress(SDL_SCANCODE_Y, "y");
  PushPress(SDL_SCANCODE_Z, "z");
  backend->WaitPass();
  EXPECT_TRUE(KeyHeld(0x2D));
  EXPECT_FALSE(KeyHeld(0x15));
  EXPECT_EQ(TakeBuffer(), "x");
  backend->WaitPass();
  EXPECT_TRUE(KeyHeld(0x15));
  EXPECT_FALSE(KeyHeld(0x2C));
  EXPECT_EQ(TakeBuffer(), "y");
  PushKey(SDL_KEYUP, SDL_SCANCODE_X);
  PushKey(SDL_KEYUP, SDL_SCANCODE_Y);
  SleepNow();
  EXPECT_TRUE(KeyHeld(0x2C));
  EXPECT_FALSE(KeyHeld(0x2D));
  EXPECT_FALSE(KeyHeld(0x15));
}

TEST_F(SdlBackendTest, AltEnterReachesTheGameWhileAltIsBound) {
  // A player holding the weapon key can still quit from the pause box.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, KMOD_LALT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyAlt));
  EXPECT_TRUE(KeyHeld(keyEnter));
  EXPECT_EQ(TakeBuffer(), "\r");
}

TEST_F(SdlBackendTest, AltEnterBelongsToTheWindowWhenThatAltIsFree) {
  WindowOptions options;
  options.keys[static_cast<int>(GameKey::alt)] = {"Right Alt"};
  OpenBackend(options);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, KMOD_LALT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
  SleepNow();
  EXPECT_FALSE(KeyHeld(keyAlt));
  EXPECT_FALSE(KeyHeld(keyEnter));
  EXPECT_TRUE(keyboardBuffer.Empty());
  // Its release is the window's too: a typed character stays in the buffer.
  PushPress(SDL_SCANCODE_K, "k");
  PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_LALT);
  SleepNow();
  EXPECT_EQ(TakeBuffer(), "k");
  // With the bound Alt, Enter is the game's.
  PushKey(SDL_KEYUP, SDL_SCANCODE_LALT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RALT, KMOD_RALT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_RALT);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyAlt));
  EXPECT_TRUE(KeyHeld(keyEnter));
  EXPECT_EQ(TakeBuffer(), "\r");
}

TEST_F(SdlBackendTest, F11BelongsToTheWindow) {
  // F11 goes to the window, and so does its release: a typed character
  // stays in the buffer, and F11 never shows in the table.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
  SleepNow();
  PushPress(SDL_SCANCODE_K, "k");
  PushKey(SDL_KEYUP, SDL_SCANCODE_F11);
  SleepNow();
  EXPECT_EQ(TakeBuffer(), "k");
  EXPECT_FALSE(KeyHeld(0x57));
}

TEST_F(SdlBackendTest, FocusLossReleasesEveryKey) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  SleepNow();
  ASSERT_TRUE(KeyHeld(keyLeft));
  keyboard = {};  // SDL lets go of every key as the focus goes
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SleepNow();
  EXPECT_FALSE(KeyHeld(keyLeft));
  EXPECT_FALSE(KeyHeld(keySpace));
}

TEST_F(SdlBackendTest, AStormWithDroppedReleasesLeavesNoKeyHeldAfterTheNextPass) {
  const std::vector<SDL_Scancode> dropped{SDL_SCANCODE_LEFT, SDL_SCANCODE_SPACE, SDL_SCANCODE_LALT,
                                          SDL_SCANCODE_RETURN};
  const std::uint16_t codes[] = {keyLeft,  keyRight, keyUp,  keyDown,
                                 keySpace, keyCtrl,  keyAlt, keyEnter};
  // A Delay takes the whole storm at once; a wait pass takes one key event
  // and never sleeps while more are queued, and either puts the table right
  // the moment every event of a key is in.
  for (const bool inAWait : {false, true}) {
    SCOPED_TRACE(inAWait ? "wait passes" : "one Delay");
    constexpr int rounds = 2000;
    Storm(rounds, dropped);
    if (inAWait) {
      // One pass for each key event that came (a pass that sleeps instead
      // would make this take minutes: the guard ends it).
      const int events = rounds * 16 - static_cast<int>(dropped.size());
      const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      for (int pass = 0; pass < events && std::chrono::steady_clock::now() < guard; ++pass) {
        backend->WaitPass();
      }
    } else {
      SleepNow();
    }
    for (const std::uint16_t code : codes) EXPECT_FALSE(KeyHeld(code)) << code;
    // Nothing is left over for a later pass to undo.
    backend->WaitPass();
    for (const std::uint16_t code : codes) EXPECT_FALSE(KeyHeld(code)) << code;
  }
}

TEST_F(SdlBackendTest, APressTheQueueDroppedIsHeldAfterTheNextPass) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, KMOD_NONE, 0, true);
  SleepNow();
  EXPECT_TRUE(KeyHeld(keyRight));
  EXPECT_TRUE(TakeBuffer().empty());  // its character went with the event
  keyboard[SDL_SCANCODE_RIGHT] = 0;
  backend->WaitPass();
  EXPECT_FALSE(KeyHeld(keyRight));
}

TEST_F(SdlBackendTest, FastTypingLosesNoCharacter) {
  // Forty keys typed before the program looks: each press and release takes
  // a waiting character out, yet a reader between passes gets every one.
  const std::string text = "thequickbrownfoxjumpsoverthelazydog12345";
  for (const char ch : text) {
    const SDL_Scancode scancode = SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(ch));
    const char typed[] = {ch, '\0'};
    PushPress(scancode, typed);
    PushKey(SDL_KEYUP, scancode);
  }
  std::string read;
  for (std::size_t pass = 0; pass < 2 * text.size() + 10 && read.size() < text.size(); ++pass) {
    backend->WaitPass();
    while (!keyboardBuffer.Empty()) read += keyboardBuffer.Pop();
  }
  EXPECT_EQ(read, text);
}

TEST_F(SdlBackendTest, QuitRequestsKeepThrowing) {
  std::vector<QuitRequestCase> cases = {
      {"window closed",
       [] {
         PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
         return true;
       }},
      {"quit event",
       [] {
         SDL_Event event{};
         event.type = SDL_QUIT;
         return SDL_PushEvent(&event) == 1;
       }},
  };
  std::string notSent;
  for (const QuitRequestCase& hostCase : HostQuitRequests()) cases.push_back(hostCase);
  for (const QuitRequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenBackend();
    EXPECT_NO_THROW(backend->WaitPass());
    if (!c.send()) {
      notSent += std::string(" ") + c.name;
      continue;
    }
    EXPECT_THROW(backend->WaitPass(), QuitRequest);
    EXPECT_THROW(backend->SleepUntil(backend->NowMs() + 5), QuitRequest);
    EXPECT_THROW(backend->WaitPass(), QuitRequest);
  }
  if (!notSent.empty()) GTEST_SKIP() << "this host could not send:" << notSent;
}

TEST_F(SdlBackendTest, SleepReturnsNoEarlierThanItsTime) {
  for (const std::uint32_t ms : {0u, 1u, 7u, 20u}) {
    const auto before = std::chrono::steady_clock::now();
    const std::uint32_t target = backend->NowMs() + ms;
    backend->SleepUntil(target);
    EXPECT_GE(backend->NowMs(), target);
    EXPECT_GE(std::chrono::steady_clock::now() - before,
              std::chrono::milliseconds(ms) - std::chrono::milliseconds(1));
  }
}

TEST_F(SdlBackendTest, ClosedScreenStillKeepsTime) {
  backend->CloseScreen();
  const std::uint32_t target = backend->NowMs() + 3;
  backend->SleepUntil(target);
  backend->WaitPass();
  EXPECT_GE(backend->NowMs(), target);
}

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
 public:
  explicit SavedVariable(const char* variableName) : name(variableName) {
    const char* const value = std::getenv(name);
    if (value != nullptr) saved = value;
  }
  ~SavedVariable() { SetEnvironment(name, saved ? saved->c_str() : nullptr); }

 private:
  const char* name;
  std::optional<std::string> saved;
};

TEST(SdlBackendScreen, OpeningFailsWithoutADisplay) {
  FreshProgram();
  const SavedVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  SetEnvironment("DISPLAY", nullptr);
  SetEnvironment("WAYLAND_DISPLAY", nullptr);
  for (const char* const chosen : {"x11", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(chosen != nullptr ? chosen : "no driver named");
    if (chosen == nullptr && !ScreenNeedsADisplay()) {
      GTEST_SKIP() << "this host's windows need no display variable";
    }
    SetEnvironment("SDL_VIDEODRIVER", chosen);
    SdlBackend backend;
    std::string failure;
    EXPECT_FALSE(backend.OpenScreen(failure));
    EXPECT_FALSE(failure.empty());
  }
}

}  // namespace

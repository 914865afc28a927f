// The window backend on SDL's dummy video driver: key events into the key
// table and buffer, the window's own keys, focus loss, quitting and waits.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/keyboard.h"
#include "quit_requests.h"
#include "sdl_window_fixture.h"
#include "support/fresh_program.h"
#include "support/host.h"

namespace {

using namespace std::string_literals;

// Queues made-up SDL events, lets the backend take them in during a wait or sleep, and then looks
// at the key table and the typed characters. The Push helpers only queue; nothing reaches KeyHeld
// or the keyboard buffer until SleepNow or WaitPass runs. TakeBuffer empties the buffer, so each
// check sees just what was typed since the last one. Later tests cover quitting, timing and a host
// without a display, the last with its own backend and with the environment restored afterwards.
class SdlBackendTest : public DummyWindowTest {
 protected:
  static void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE,
                      Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }

  // Queues the key event and then the text event, the order in which SDL reports a typed
  // character; PushKey alone stands for keys that give no text.
  static void PushPress(SDL_Scancode scancode, const char* text) {
    PushKey(SDL_KEYDOWN, scancode);
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
  }

  static void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  static std::string TakeBuffer() {
    std::string chars;
    while (!keyboardBuffer.Empty()) chars += keyboardBuffer.Pop();
    return chars;
  }

  // The deadline is already reached, so this takes in the waiting events without any real delay.
  void SleepNow() { backend->SleepUntil(backend->NowMs()); }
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
  // No text event was queued, so both characters come from the key event itself. The s suffix
  // keeps the leading zero, which would end a C string.
  EXPECT_EQ(TakeBuffer(), "\0\x48"s);
}

TEST_F(SdlBackendTest, RepeatsChangeNothing) {
  PushPress(SDL_SCANCODE_B, "b");
  SleepNow();
  // The last argument marks the event as a repeat, and the text event after it is the one that
  // goes with a held key.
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
  // One pass takes X with its character and leaves Y and Z in the queue, so quick presses are seen
  // one by one.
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
  // Three events are waiting, the press of Z and the releases of X and Y; one sleep handles them
  // all, leaving only Z held.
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
  // Binds the game's Alt to the right key alone, which frees the left one for the window's own
  // Alt+Enter.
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
  // If this release were handed to the game, it could disturb the k that is waiting in the buffer.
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

TEST_F(SdlBackendTest, FocusLossReleasesEveryKey) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  SleepNow();
  ASSERT_TRUE(KeyHeld(keyLeft));
  // No key-up event is queued, so the keys can only be freed by the loss of focus itself.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SleepNow();
  EXPECT_FALSE(KeyHeld(keyLeft));
  EXPECT_FALSE(KeyHeld(keySpace));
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
         // SDL_PushEvent returns 1 only when the event was queued; 0 means it was filtered out and
         // a negative number an error.
         return SDL_PushEvent(&event) == 1;
       }},
  };
  std::string notSent;
  for (const QuitRequestCase& hostCase : HostQuitRequests()) cases.push_back(hostCase);
  for (const QuitRequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new backend for each case, because a quit request stays in force and the one before would
    // throw at once.
    OpenBackend();
    EXPECT_NO_THROW(backend->WaitPass());
    if (!c.send()) {
      notSent += std::string(" ") + c.name;
      continue;
    }
    // The request is not used up by the first throw: waits and sleeps after it must throw as well,
    // so code that swallows one still meets the next.
    EXPECT_THROW(backend->WaitPass(), QuitRequest);
    EXPECT_THROW(backend->SleepUntil(backend->NowMs() + 5), QuitRequest);
    EXPECT_THROW(backend->WaitPass(), QuitRequest);
  }
  // Skipping comes last, so the requests that could be sent have been checked by then.
  if (!notSent.empty()) GTEST_SKIP() << "this host could not send:" << notSent;
}

TEST_F(SdlBackendTest, SleepReturnsNoEarlierThanItsTime) {
  for (const std::uint32_t ms : {0u, 1u, 7u, 20u}) {
    const auto before = std::chrono::steady_clock::now();
    const std::uint32_t target = backend->NowMs() + ms;
    backend->SleepUntil(target);
    EXPECT_GE(backend->NowMs(), target);
    // NowMs counts whole milliseconds, so up to one may already be spent. If it reads 100 at
    // 100.9, a target of 107 comes after only 6.1 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - before,
              std::chrono::milliseconds(ms) - std::chrono::milliseconds(1));
  }
}

// With the screen closed, the clock, the sleep and the wait must all still work, and the sleep
// must last until its target.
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
    // Copied, since the text getenv points to may change once the variable is set again.
    if (value != nullptr) saved = value;
  }
  // An unset variable is removed again rather than set to an empty string, which programs can tell
  // apart.
  ~SavedVariable() { SetEnvironment(name, saved ? saved->c_str() : nullptr); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals used below
  // do.
  const char* name;
  std::optional<std::string> saved;
};

TEST(SdlBackendScreen, OpeningFailsWithoutADisplay) {
  FreshProgram();
  // Declared before the first change, so the old values also return when the test leaves early by
  // GTEST_SKIP.
  const SavedVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  SetEnvironment("DISPLAY", nullptr);
  SetEnvironment("WAYLAND_DISPLAY", nullptr);
  // First a driver that needs a display, then none named, which leaves the choice to SDL. The cast
  // gives both entries one type, as the loop's list requires.
  for (const char* const chosen : {"x11", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(chosen != nullptr ? chosen : "no driver named");
    // Reached only in the second round, so the x11 case has run on every host by then.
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

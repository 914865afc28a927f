// The window's input router: SDL's key, text and controller events into
// the key queue for the keyboard hook, the table checked against what the
// keyboard and the controllers hold, and the window's own keys told apart.
#pragma once

#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <set>
#include <string_view>

#include "backends/sdl/held_inputs.h"
#include "backends/sdl/input_map.h"
#include "backends/sdl/key_queue.h"
#include "backends/sdl/pad_name_entry.h"
#include "backends/sdl/sdl_controllers.h"
#include "machine/typematic_arrows.h"
#include "options/window_options.h"

struct SDL_KeyboardEvent;
union SDL_Event;

class SdlInputRouter {
 public:
  // What the keyboard holds, by SDL scancode, as SDL_GetKeyboardState tells.
  using KeyboardStateReader = const std::uint8_t* (*)(int* count);
  // A key that belongs to the window, not the game.
  enum class WindowKey { none, fullscreen, screenshot };

  SdlInputRouter(const WindowOptions& options, KeyboardStateReader readKeyboard);

  // The window opened: nothing held or queued, controllers taken, text typed.
  void Open();
  // The window closes: the keys the controllers held let go.
  void Close();

  // A key, text or controller event; says which window key it pressed.
  WindowKey Take(const SDL_Event& event);
  // A pass of the program begins (a Delay's sleep or a wait pass).
  void BeginPass();
  // The window lost the keyboard: every key let go.
  void LoseKeyboard();
  bool KeysQueued() const { return !keys.Empty(); }
  // The queued key events to the hook, then, while the window is open, the
  // table checked against the keys and buttons held.
  void FeedKeys(KeyQueue::Budget budget);

 private:
  WindowKey TakeKeyDown(const SDL_KeyboardEvent& key);
  void TakeKeyUp(const SDL_KeyboardEvent& key);
  WindowKey WindowKeyOf(const SDL_KeyboardEvent& key) const;
  void TakeControllerNews(const ControllerNews& news);
  // A controller input that spells the name while the entry reads one;
  // false for any other.
  bool SpellName(InputId input, GameKey key, bool down);
  // What goes into the buffer, for the name spelt.
  void NoteTyped(std::string_view chars);
  // The press and release of an input bound to a key of the table.
  void PressInput(InputId input, std::uint8_t make, std::string_view chars);
  bool ReleaseInput(InputId input);
  // A key's release into the queue, unless the arrows' typematic lets go
  // of it later.
  void QueueRelease(std::uint8_t make);
  // Whether Up and Down are tapped now: with the option, out of the game's
  // frames and the name entry.
  bool Tapping() const;

  bool pauseOnFocusLoss;
  bool menuKeyRepeat;
  InputMap inputMap;
  SdlControllers controllers;
  HeldInputs heldInputs;
  KeyboardStateReader readKeyboard;
  bool open = false;
  KeyQueue keys;
  PadNameEntry nameEntry;
  TypematicArrows arrows;
  std::set<InputId> spelling;  // the inputs held that spelt the name
  // Keys whose press belonged to the window (F11, F12, Alt+Enter while that
  // Alt holds no game key): their release does not reach the game either.
  std::array<bool, SDL_NUM_SCANCODES> windowKeyHeld{};
};

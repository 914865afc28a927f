// SDL events into the game: key presses and releases queued for the keyboard
// hook and checked against what the keyboard and controllers hold, and the
// window's own keys told apart.
#include "backends/sdl/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "backends/sdl/scancodes.h"
#include "machine/console.h"
#include "machine/keyboard.h"

namespace {

bool PeekEvent(SDL_Event& event) {
  return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

// The text SDL typed for the key just taken: the TEXTINPUT right behind it.
std::string TakeTypedText() {
  SDL_Event next;
  if (!PeekEvent(next) || next.type != SDL_TEXTINPUT) return {};
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  return next.text.text;
}

}  // namespace

SdlInputRouter::SdlInputRouter(const WindowOptions& options, KeyboardStateReader keyboardState)
    : pauseOnFocusLoss(options.pauseOnFocusLoss),
      menuKeyRepeat(options.menuKeyRepeat),
      inputMap(options),
      controllers(options.mappingFile, options.deadZone),
      readKeyboard(keyboardState) {}

void SdlInputRouter::Open() {
  keys = KeyQueue{};
  windowKeyHeld = {};
  heldInputs.Clear();
  spelling.clear();
  nameEntry.Reset();
  arrows.LetGoAll();
  controllers.Open();
  SDL_StartTextInput();
  open = true;
}

void SdlInputRouter::Close() {
  for (const std::int32_t id : controllers.Close()) {
    for (const InputId input : heldInputs.HeldBy(id)) ReleaseInput(input);
  }
  keys.Feed(KeyQueue::Budget::all);  // the keys the controllers held, let go
  SDL_StopTextInput();
  open = false;
}

SdlInputRouter::WindowKey SdlInputRouter::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return TakeKeyDown(event.key);
    case SDL_KEYUP:
      TakeKeyUp(event.key);
      return WindowKey::none;
    default:
      // A TEXTINPUT without its key, the mouse, ...
      TakeControllerNews(controllers.Take(event));
      return WindowKey::none;
  }
}

SdlInputRouter::WindowKey SdlInputRouter::TakeKeyDown(const SDL_KeyboardEvent& key) {
  const std::string typed = TakeTypedText();
  // Typematic repeats change nothing, on the table or in the buffer.
  if (key.repeat != 0) return WindowKey::none;
  const WindowKey own = WindowKeyOf(key);
  if (own != WindowKey::none) {
    const auto scancode = static_cast<std::size_t>(key.keysym.scancode);
    if (scancode < windowKeyHeld.size()) windowKeyHeld[scancode] = true;
    return own;
  }
  const KeyRole& role = inputMap.Key(key.keysym.scancode);
  switch (role.kind) {
    case KeyRole::Kind::ignored:
      break;
    case KeyRole::Kind::typing: {
      const std::string chars = KeyChars(role.own, typed);
      NoteTyped(chars);
      keys.Type(chars);
      break;
    }
    case KeyRole::Kind::key:
      PressInput(key.keysym.scancode, role.make, KeyChars(role.own, typed));
      break;
  }
  return WindowKey::none;
}

void SdlInputRouter::TakeKeyUp(const SDL_KeyboardEvent& key) {
  const auto scancode = static_cast<std::size_t>(key.keysym.scancode);
  if (scancode < windowKeyHeld.size() && windowKeyHeld[scancode]) {
    windowKeyHeld[scancode] = false;
    return;
  }
  const KeyRole& role = inputMap.Key(key.keysym.scancode);
  switch (role.kind) {
    case KeyRole::Kind::ignored:
      return;
    case KeyRole::Kind::typing:
      keys.Type("");
      return;
    case KeyRole::Kind::key:
      // A key pressed before the window had the keyboard is let go all the
      // same, unless another input holds it.
      if (!ReleaseInput(key.keysym.scancode) && !heldInputs.AnyHolds(role.make)) {
        QueueRelease(role.make);
      }
      return;
  }
}

SdlInputRouter::WindowKey SdlInputRouter::WindowKeyOf(const SDL_KeyboardEvent& key) const {
  const SDL_Scancode scancode = key.keysym.scancode;
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  // Alt+Enter reaches the game while the Alt held is one of its keys.
  const bool freeAlt = ((key.keysym.mod & KMOD_LALT) != 0 && inputMap.AltFree(SDL_SCANCODE_LALT)) ||
                       ((key.keysym.mod & KMOD_RALT) != 0 && inputMap.AltFree(SDL_SCANCODE_RALT));
  if (scancode == SDL_SCANCODE_F11 || (enter && freeAlt)) return WindowKey::fullscreen;
  if (scancode == SDL_SCANCODE_F12) return WindowKey::screenshot;
  return WindowKey::none;
}

// Each button, stick half and trigger bound to a game key presses and
// releases it in the key table; a controller that goes lets go of all it
// held.
void SdlInputRouter::TakeControllerNews(const ControllerNews& news) {
  if (news.gone) {
    for (const InputId input : heldInputs.HeldBy(news.controller)) ReleaseInput(input);
    return;
  }
  for (int i = 0; i < news.count; ++i) {
    const ControllerNews::Change& change = news.changes[static_cast<std::size_t>(i)];
    const std::optional<GameKey> key = inputMap.ControllerKey(change.input);
    if (!key) continue;
    const InputId id = ControllerInput(news.controller, change.input);
    if (SpellName(id, *key, change.down)) continue;
    if (change.down == heldInputs.Holds(id)) continue;
    if (change.down) {
      PressInput(id, gameKeys[static_cast<int>(*key)].make, ControllerChars(*key));
    } else {
      ReleaseInput(id);
    }
  }
}

bool SdlInputRouter::SpellName(InputId input, GameKey key, bool down) {
  if (!down) return spelling.erase(input) > 0;
  // An input held from before the entry keeps its key until let go.
  if (!ReadingCharacter() || heldInputs.Holds(input)) return false;
  std::optional<PadNameEntry::Move> move;
  switch (key) {
    case GameKey::up:
      move = PadNameEntry::Move::up;
      break;
    case GameKey::down:
      move = PadNameEntry::Move::down;
      break;
    case GameKey::right:
    case GameKey::space:
      move = PadNameEntry::Move::next;
      break;
    case GameKey::left:
    case GameKey::alt:
      move = PadNameEntry::Move::back;
      break;
    default:
      return false;  // Start's Enter, Back's Esc: their keys as ever
  }
  if (!spelling.insert(input).second) return true;
  for (const PadNameEntry::Stroke& stroke : nameEntry.Take(*move)) {
    keys.Press(stroke.make, stroke.chars);
    keys.Release(stroke.make);
  }
  return true;
}

void SdlInputRouter::NoteTyped(std::string_view chars) {
  if (ReadingCharacter()) nameEntry.Typed(chars);
}

void SdlInputRouter::LoseKeyboard() {
  keys.LoseKeyboard(pauseOnFocusLoss);
  heldInputs.Clear();
  arrows.LetGoAll();
}

bool SdlInputRouter::Tapping() const {
  return menuKeyRepeat && !FrameUnderWay() && !ReadingCharacter();
}

void SdlInputRouter::BeginPass() {
  if (!open) return;
  const auto fed = [this](std::uint8_t make) { return !keys.Waiting(make); };
  for (const TypematicArrows::Change& change : arrows.BeginPass(Tapping(), SDL_GetTicks(), fed)) {
    if (change.down) {
      keys.Press(change.make, "");
    } else {
      keys.Release(change.make);
    }
  }
}

void SdlInputRouter::PressInput(InputId input, std::uint8_t make, std::string_view chars) {
  NoteTyped(chars);
  heldInputs.Press(input, make);
  if (TypematicArrows::IsArrow(make)) arrows.Pressed(make, SDL_GetTicks());
  keys.Press(make, std::string(chars));
}

bool SdlInputRouter::ReleaseInput(InputId input) {
  bool lastHolder = false;
  const std::optional<std::uint8_t> make = heldInputs.Release(input, lastHolder);
  if (make && lastHolder) QueueRelease(*make);
  return make.has_value();
}

void SdlInputRouter::QueueRelease(std::uint8_t make) {
  if (TypematicArrows::IsArrow(make) && !arrows.Released(make, Tapping())) return;
  keys.Release(make);
}

void SdlInputRouter::FeedKeys(KeyQueue::Budget budget) {
  keys.Feed(budget);
  // Between names no entry reads: the next one starts empty.
  if (!ReadingCharacter()) nameEntry.Reset();
  if (!open) return;
  // Whatever the queues dropped, the table holds what the keyboard and the
  // controllers hold.
  int count = 0;
  const std::uint8_t* const state = readKeyboard(&count);
  KeyCodeFlags held{};
  for (int scancode = 0; scancode < std::min<int>(count, SDL_NUM_SCANCODES); ++scancode) {
    if (state[scancode] == 0 || windowKeyHeld[scancode]) continue;
    const KeyRole& role = inputMap.Key(static_cast<SDL_Scancode>(scancode));
    if (role.kind == KeyRole::Kind::key) held[role.make & 0x7F] = true;
  }
  for (std::size_t make = 1; make < held.size(); ++make) {
    if (heldInputs.ControllerHolds(static_cast<std::uint8_t>(make))) held[make] = true;
  }
  if (Tapping()) {
    for (const std::uint16_t arrow : {keyUp, keyDown}) held[arrow] = arrows.Shown(arrow & 0x7F);
  }
  held[0] = false;
  keys.AgreeWith(held);
}

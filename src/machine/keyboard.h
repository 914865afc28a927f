// The table of held keys, fed by the keyboard hook from set-1 scan codes, and
// the keyboard's character buffer that ReadKey takes from.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

// Set-1 make codes of the keys the game reads; fixed for the whole run.
inline constexpr std::uint16_t keyLeft = 0x4B;
inline constexpr std::uint16_t keyRight = 0x4D;
inline constexpr std::uint16_t keyUp = 0x48;
inline constexpr std::uint16_t keyDown = 0x50;
inline constexpr std::uint16_t keyEsc = 0x01;
inline constexpr std::uint16_t keySpace = 0x39;
inline constexpr std::uint16_t keyEnter = 0x1C;
inline constexpr std::uint16_t keyCtrl = 0x1D;
inline constexpr std::uint16_t keyAlt = 0x38;
inline constexpr std::uint16_t keyBackspace = 0x0E;  // read only through its character

// Global: true while the key with that make code is held. Written only by
// the keyboard hook (KeyEvent), when every key is let go at once, and when a
// backend puts a key right that the system lost an event of.
extern std::array<std::atomic<std::uint8_t>, 128> KeyTable;

inline bool KeyHeld(std::uint16_t code) {
  return KeyTable[code & 0x7F].load() != 0;
}

// Characters typed but not yet read, at most 16; a character that finds it
// full is dropped.
class KeyboardBuffer {
 public:
  static constexpr int capacity = 16;
  bool Empty() const { return count == 0; }
  int Size() const { return count; }
  void Push(char ch);
  char Pop();  // the oldest character; only when not Empty
  void Clear() { head = count = 0; }

 private:
  std::array<char, capacity> chars{};
  int head = 0;
  int count = 0;
};

// Global: the keyboard's buffer, filled by the hook, emptied by ReadKey.
extern KeyboardBuffer keyboardBuffer;

void InstallKeyHook();
void RemoveKeyHook();

// The key events of the backends. Each goes through the keyboard's door
// (below) before it takes effect.
//
// One keyboard interrupt: scanByte is a set-1 make code (below 0x80) or break
// code (above 0x80); chars is what the system's keyboard handling puts in the
// buffer for it (empty for releases and for keys without a character).
// First one waiting character is taken out, then the table is updated while
// the hook is installed, then the characters go in.
void KeyEvent(std::uint8_t scanByte, std::string_view chars);
// The same for a key that holds nothing in the table (one unbound from the
// game's keys): only the buffer changes.
void TypingEvent(std::string_view chars);
// The window lost the keyboard: every held key is let go, since the releases
// go to another window; the buffer is left alone. During a frame, and with
// `pause`, the frame loop is also asked to open its pause box, as a press of
// Esc would.
void LoseKeyboard(bool pause);
// Every held key let go at once: LoseKeyboard without the pause.
void ReleaseAllKeys();
// The key's entry set as the keyboard really holds it, without an interrupt:
// a press or release the system dropped is put right. The buffer is left
// alone, and the table too while the hook is not installed.
void CorrectKey(std::uint8_t code, bool held);

// Where the backends' key events go: straight in when there is no door; a
// recorder writes each one down as it lets it in, a playback keeps the
// player's own out while the recording's go in past it.
class KeyDoor {
 public:
  virtual ~KeyDoor() = default;
  virtual void KeyEvent(std::uint8_t scanByte, std::string_view chars) = 0;
  virtual void TypingEvent(std::string_view chars) = 0;
  virtual void LoseKeyboard(bool pause) = 0;
  virtual void CorrectKey(std::uint8_t code, bool held) = 0;
};

// nullptr: no door.
void UseKeyDoor(KeyDoor* door);

// What the key events do once past the door.
void ApplyKeyEvent(std::uint8_t scanByte, std::string_view chars);
void ApplyTypingEvent(std::string_view chars);
void ApplyLoseKeyboard(bool pause);
void ApplyCorrectKey(std::uint8_t code, bool held);

// The game loop says when one of its frames is under way (its moves and its
// Delay), so that losing the window there can pause the game.
void SetFrameUnderWay(bool underWay);
bool FrameUnderWay();

// True once for each pause the loss of the keyboard asked for.
bool TakePauseRequest();

// Back to the state of a fresh program start, with no door.
void ResetKeyboard();

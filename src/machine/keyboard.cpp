// The keyboard hook: held keys and the character buffer.
#include "machine/keyboard.h"

// Backend events pass through the current door, which starts as one that forwards at once, and the
// Apply functions behind it change the state. That state is the held-key table, the ring of typed
// characters and the flag asking for a pause. The table takes presses, releases and corrections
// only while the hook is installed, whereas letting go of every key works regardless.
std::array<std::atomic<std::uint8_t>, 128> KeyTable{};
KeyboardBuffer keyboardBuffer;

namespace {
bool hookInstalled = false;
bool frameUnderWay = false;
bool pauseRequested = false;

// No door: every event takes effect at once.
class StraightIn : public KeyDoor {
 public:
  void KeyEvent(std::uint8_t scanByte, std::string_view chars) override {
    ApplyKeyEvent(scanByte, chars);
  }
  void TypingEvent(std::string_view chars) override { ApplyTypingEvent(chars); }
  void LoseKeyboard(bool pause) override { ApplyLoseKeyboard(pause); }
  void CorrectKey(std::uint8_t code, bool held) override { ApplyCorrectKey(code, held); }
};

StraightIn straightIn;
KeyDoor* door = &straightIn;
}  // namespace

void KeyboardBuffer::Push(char ch) {
  if (count == capacity) return;
  // The write position wraps round: with head 14 and count 3 the character goes to (14 + 3) % 16 =
  // 1.
  chars[(head + count) % capacity] = ch;
  ++count;
}

char KeyboardBuffer::Pop() {
  // There is no check for an empty buffer here: a pop at count 0 would leave count at -1, and
  // Empty would then answer false.
  const char ch = chars[head];
  head = (head + 1) % capacity;
  --count;
  return ch;
}

void InstallKeyHook() {
  hookInstalled = true;
}
void RemoveKeyHook() {
  hookInstalled = false;
}

namespace {

// One interrupt; a key outside the table changes only the buffer.
void Interrupt(std::uint8_t scanByte, bool inTable, std::string_view chars) {
  // Keeps characters typed during play from piling up in the buffer.
  if (!keyboardBuffer.Empty()) keyboardBuffer.Pop();
  if (hookInstalled && inTable) {
    // A break code is the make code plus 0x80, so 0xCB clears entry 0x4B. The value 0x80 itself
    // matches neither branch and changes nothing.
    if (scanByte < 0x80) {
      KeyTable[scanByte].store(1);
    } else if (scanByte > 0x80) {
      KeyTable[scanByte - 0x80].store(0);
    }
  }
  for (const char ch : chars) keyboardBuffer.Push(ch);
}

}  // namespace

void KeyEvent(std::uint8_t scanByte, std::string_view chars) {
  door->KeyEvent(scanByte, chars);
}

void TypingEvent(std::string_view chars) {
  door->TypingEvent(chars);
}

void LoseKeyboard(bool pause) {
  door->LoseKeyboard(pause);
}

void ReleaseAllKeys() {
  LoseKeyboard(false);
}

void CorrectKey(std::uint8_t code, bool held) {
  door->CorrectKey(code, held);
}

void UseKeyDoor(KeyDoor* newDoor) {
  // Only the pointer is kept, so a door must outlive its use or be taken away with nullptr first.
  door = newDoor != nullptr ? newDoor : &straightIn;
}

void ApplyKeyEvent(std::uint8_t scanByte, std::string_view chars) {
  Interrupt(scanByte, true, chars);
}

void ApplyTypingEvent(std::string_view chars) {
  Interrupt(0, false, chars);
}

void ApplyLoseKeyboard(bool pause) {
  for (auto& entry : KeyTable) entry.store(0);
  if (pause && frameUnderWay) pauseRequested = true;
}

void SetFrameUnderWay(bool underWay) {
  frameUnderWay = underWay;
}

bool FrameUnderWay() {
  return frameUnderWay;
}

bool TakePauseRequest() {
  const bool requested = pauseRequested;
  pauseRequested = false;
  return requested;
}

void ApplyCorrectKey(std::uint8_t code, bool held) {
  if (hookInstalled) KeyTable[code & 0x7F].store(held ? 1 : 0);
}

void ResetKeyboard() {
  // The Apply function is called directly, so no door sees the reset as an event.
  door = &straightIn;
  ApplyLoseKeyboard(false);
  keyboardBuffer.Clear();
  hookInstalled = false;
  frameUnderWay = false;
  pauseRequested = false;
}

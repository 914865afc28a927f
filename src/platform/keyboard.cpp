// The keyboard hook: held keys and the character buffer.
#include "platform/keyboard.h"

// Turns scan bytes into held flags in KeyTable, changed by KeyEvent only while the hook is
// installed, and queues characters in a ring buffer with or without it.
std::array<std::atomic<std::uint8_t>, 128> KeyTable{};
KeyboardBuffer keyboardBuffer;

namespace {
bool hookInstalled = false;
}

void KeyboardBuffer::Push(char ch) {
  // When full, the new character is lost and the older ones stay.
  if (count == capacity) return;
  chars[(head + count) % capacity] = ch;
  ++count;
}

char KeyboardBuffer::Pop() {
  // Needs a character to be there; KeyEvent asks Empty first.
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

void KeyEvent(std::uint8_t scanByte, std::string_view chars) {
  // Keeps characters typed during play from piling up in the buffer.
  if (!keyboardBuffer.Empty()) keyboardBuffer.Pop();
  if (hookInstalled) {
    // 0x1E sets entry 0x1E and 0x9E clears it; 0x80 itself changes no entry.
    if (scanByte < 0x80) {
      KeyTable[scanByte].store(1);
    } else if (scanByte > 0x80) {
      KeyTable[scanByte - 0x80].store(0);
    }
  }
  for (const char ch : chars) keyboardBuffer.Push(ch);
}

void ReleaseAllKeys() {
  for (auto& entry : KeyTable) entry.store(0);
}

void ResetKeyboard() {
  ReleaseAllKeys();
  keyboardBuffer.Clear();
  hookInstalled = false;
}

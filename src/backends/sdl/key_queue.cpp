// The window's key events on their way to the keyboard hook.
#include "backends/sdl/key_queue.h"

#include <utility>

#include "machine/keyboard.h"

// Presses and releases share one counter per key, and the mask keeps the index below 128.
void KeyQueue::Press(std::uint8_t make, std::string chars) {
  strokes.push_back({Stroke::Kind::key, make, std::move(chars)});
  ++waiting[make & 0x7F];
}

// A break code is the make code with the top bit set: 0x1E is queued as 0x9E but counted under
// 0x1E.
void KeyQueue::Release(std::uint8_t make) {
  strokes.push_back({Stroke::Kind::key, static_cast<std::uint8_t>(make | 0x80), {}});
  ++waiting[make & 0x7F];
}

void KeyQueue::Type(std::string chars) {
  strokes.push_back({Stroke::Kind::typing, 0, std::move(chars)});
}

void KeyQueue::LoseKeyboard(bool pause) {
  strokes.push_back({Stroke::Kind::lostKeyboard, 0, {}, pause});
}

void KeyQueue::Feed(Budget budget) {
  while (!strokes.empty()) {
    const Stroke stroke = std::move(strokes.front());
    strokes.pop_front();
    switch (stroke.kind) {
      case Stroke::Kind::lostKeyboard:
        ::LoseKeyboard(stroke.pause);
        // Losing the keyboard does not use up the budget, so Budget::one goes on to the next key
        // or typing event.
        continue;
      case Stroke::Kind::typing:
        TypingEvent(stroke.chars);
        break;
      case Stroke::Kind::key:
        // The mask strips the break bit, so this takes back exactly what Press or Release added.
        --waiting[stroke.scanByte & 0x7F];
        KeyEvent(stroke.scanByte, stroke.chars);
        break;
    }
    if (budget == Budget::one) return;
  }
}

// Code 0 means no key. A key with events still queued is left alone, since those will change it.
void KeyQueue::AgreeWith(const KeyCodeFlags& held) const {
  for (std::size_t code = 1; code < held.size(); ++code) {
    if (waiting[code] == 0) CorrectKey(static_cast<std::uint8_t>(code), held[code]);
  }
}

// The arrows' typematic: one pass a press, again after a pause while held.
#include "machine/typematic_arrows.h"

#include "machine/keyboard.h"

namespace {

// A PC keyboard's defaults: the first repeat after half a second, then 10.9
// a second.
constexpr std::uint32_t repeatDelayMs = 500;
constexpr std::uint32_t repeatEveryMs = 92;

}  // namespace

bool TypematicArrows::IsArrow(std::uint8_t make) {
  return (make & 0x7F) == keyUp || (make & 0x7F) == keyDown;
}

TypematicArrows::Arrow& TypematicArrows::Of(std::uint8_t make) {
  return arrows[(make & 0x7F) == keyUp ? 0 : 1];
}

bool TypematicArrows::Shown(std::uint8_t make) const {
  return arrows[(make & 0x7F) == keyUp ? 0 : 1].shown;
}

void TypematicArrows::Pressed(std::uint8_t make, std::uint32_t nowMs) {
  Arrow& arrow = Of(make);
  arrow.held = true;
  arrow.shown = true;
  arrow.repeatAtMs = nowMs + repeatDelayMs;
}

bool TypematicArrows::Released(std::uint8_t make, bool tapping) {
  Arrow& arrow = Of(make);
  arrow.held = false;
  if (tapping) return false;
  arrow.shown = false;
  return true;
}

void TypematicArrows::LetGoAll() {
  arrows = {};
}

std::vector<TypematicArrows::Change> TypematicArrows::BeginPass(
    bool tapping, std::uint32_t nowMs, const std::function<bool(std::uint8_t)>& fed) {
  std::vector<Change> changes;
  for (const std::uint16_t make : {keyUp, keyDown}) {
    Arrow& arrow = Of(static_cast<std::uint8_t>(make));
    bool show = arrow.held;
    if (tapping) {
      const bool seen = fed(static_cast<std::uint8_t>(make));
      // The clock's difference, so a run past 49 days wraps with it.
      const bool due = static_cast<std::int32_t>(nowMs - arrow.repeatAtMs) >= 0;
      if (arrow.shown) {
        show = !seen;
      } else {
        show = arrow.held && due;
        if (show) {
          arrow.repeatAtMs += repeatEveryMs;
          if (static_cast<std::int32_t>(nowMs - arrow.repeatAtMs) >= 0) {
            arrow.repeatAtMs = nowMs + repeatEveryMs;
          }
        }
      }
    }
    if (show == arrow.shown) continue;
    arrow.shown = show;
    changes.push_back({static_cast<std::uint8_t>(make), show});
  }
  return changes;
}

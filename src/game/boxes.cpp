// The pause box that Esc opens and the boxes that end a frame loop.
#include "game/boxes.h"

#include <string_view>

#include "core/numbers.h"
#include "core/screen_texts.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"

namespace {

// By kind: a lost life, the game's end, the next level.
constexpr std::array<std::uint8_t, endBoxKindCount> endBoxFills{12, 4, 2};

bool EscOrEnterHeld() {
  return KeyHeld(keyEsc) || KeyHeld(keyEnter);
}

void PauseBar() {
  const std::int16_t centre = static_cast<std::int16_t>(graph.GetMaxX() / 2);
  graph.Bar(static_cast<std::int16_t>(centre - 100), 0, static_cast<std::int16_t>(centre + 100),
            30);
}

}  // namespace

std::array<std::string, 3> EndBoxLines(EndBoxKind kind, std::int16_t value) {
  const ScreenTexts& texts = Texts();
  const EndBoxTexts& box = texts.endBoxes[static_cast<int>(kind)];
  return {std::string(box.firstLine), std::string(box.valueText) + IntToText(value),
          std::string(texts.endBoxLastLine)};
}

bool RunPauseBox() {
  graph.SetFillStyle(solidFill, 9);
  graph.SetColor(15);
  PauseBar();
  const std::int16_t centre = static_cast<std::int16_t>(graph.GetMaxX() / 2);
  graph.SetTextJustify(centreText, middleText);
  graph.OutTextXY(centre, 10, Texts().pauseGoOn);
  graph.OutTextXY(centre, 20, Texts().pauseQuit);
  graph.SetTextJustify(leftText, topText);

  // The press that opened the box must not close it.
  while (KeyHeld(keyEsc)) WaitPass();
  while (!EscOrEnterHeld()) WaitPass();
  const bool quit = KeyHeld(keyEnter);

  // Only the box is cleared; the bodies under it come back with the next frame.
  graph.SetFillStyle(solidFill, 0);
  PauseBar();
  while (EscOrEnterHeld()) WaitPass();
  return quit;
}

void ShowEndBox(EndBoxKind kind, std::int16_t value) {
  graph.SetColor(15);
  graph.SetTextJustify(centreText, middleText);
  const std::int16_t centre = static_cast<std::int16_t>(graph.GetMaxX() / 2);
  graph.SetFillStyle(solidFill, endBoxFills[static_cast<int>(kind)]);
  graph.Bar(static_cast<std::int16_t>(centre - 150), 70, static_cast<std::int16_t>(centre + 150),
            130);
  const std::array<std::string, 3> lines = EndBoxLines(kind, value);
  const std::array<std::int16_t, 3> lineY{80, 100, 120};
  for (int line = 0; line < 3; ++line) graph.OutTextXY(centre, lineY[line], lines[line]);

  // Waits for Enter to be held, not for a fresh press.
  while (!KeyHeld(keyEnter)) WaitPass();
}

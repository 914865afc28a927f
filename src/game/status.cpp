// The status panel: level and lives top right, five gauges top left.
#include "game/status.h"

#include <string_view>

#include "core/numbers.h"
#include "machine/graphics.h"
#include "world/bodies.h"

namespace {

constexpr std::int16_t panelX = 10;
constexpr std::array<std::int16_t, statusRows> rowY{10, 20, 30, 40, 50};

// Seven blanks skip the gauge's name, so the digits land in the value cells.
constexpr std::string_view valueIndent = "       ";
// Starts with the same seven blanks as the values, so the blot covers the digits and leaves the
// gauge's name alone.
constexpr std::string_view valueBlot = "       \xDB\xDB\xDB\xDB\xDB";

constexpr std::uint8_t white = 15;
constexpr std::uint8_t red = 4;
constexpr std::uint8_t green = 2;

}  // namespace

std::array<StatusValue, statusRows> StatusValues(std::int16_t score) {
  const Diver& diver = world.diver;
  // The cast keeps the fraction; whole-number division would give 0 until the charge is full. Half
  // a charge shows 50.
  const std::int32_t weaponPercent =
      Round(diver.weaponCharge / static_cast<double>(fullWeaponCharge) * 100);
  // The colour follows the raw value, not the shown tenth: energy 30 and 31 both read 3, but only
  // 30 is red. With nothing carried, the index 0 reads the no-pearl entry, whose size SetUpNewGame
  // sets to 0.
  return {{
      {IntToText(static_cast<std::int16_t>(diver.oxygen / 10)), diver.oxygen <= 300 ? red : white},
      {IntToText(static_cast<std::int16_t>(diver.energy / 10)), diver.energy <= 30 ? red : white},
      {IntToText(world.pearlTable[diver.carried].size), white},
      {IntToText(score), white},
      {IntToText(static_cast<std::int16_t>(weaponPercent)),
       diver.weaponCharge >= fullWeaponCharge ? green : white},
  }};
}

void DrawStatusLabels(std::int16_t level, std::int16_t lives) {
  graph.SetTextJustify(rightText, topText);
  graph.SetColor(white);
  const std::int16_t right = static_cast<std::int16_t>(graph.GetMaxX() - 10);
  const ScreenTexts& texts = Texts();
  graph.OutTextXY(right, 10, std::string(texts.levelLabel) + IntToText(level));
  graph.OutTextXY(right, 30, std::string(texts.livesLabel) + IntToText(lives));
  graph.SetTextJustify(leftText, topText);
  for (int row = 0; row < statusRows; ++row) {
    graph.OutTextXY(panelX, rowY[row], texts.gaugeLabels[row]);
  }
}

// Counts on the left and top justification set by DrawStatusLabels, as DrawStatusValues does.
// Whatever changes it during a level must put it back, as RunPauseBox does.
void EraseStatusValues() {
  // Text adds its own pixels without clearing those beneath, so the old digits are painted over in
  // the background colour before new ones are drawn.
  graph.SetColor(0);
  for (const std::int16_t y : rowY) graph.OutTextXY(panelX, y, valueBlot);
}

void DrawStatusValues(std::int16_t score) {
  const std::array<StatusValue, statusRows> values = StatusValues(score);
  for (int row = 0; row < statusRows; ++row) {
    graph.SetColor(values[row].colour);
    graph.OutTextXY(panelX, rowY[row], std::string(valueIndent) + values[row].text);
  }
}

// The status panel: gauge values and warning colours, the blot, the labels.
#include "game/status.h"

#include <gtest/gtest.h>

#include <array>

#include "machine/graphics.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

constexpr int valueLeft = 10 + 7 * 8;  // after seven blank cells
// The last column inside the five value cells: 66 + 40 - 1 = 105, so loops over it must include
// it.
constexpr int valueRight = valueLeft + 5 * 8 - 1;

// Full is 1000 for oxygen and energy but 5000 for the weapon, so one percent is 10 units of the
// first two and 50 of the last. The defaults keep both warnings off.
struct DiverGauges {
  std::int16_t oxygen = 1000;
  std::int16_t energy = 1000;
  std::int16_t weaponCharge = 0;
};

void SetGauges(const DiverGauges& g) {
  world.diver.oxygen = g.oxygen;
  world.diver.energy = g.energy;
  world.diver.weaponCharge = g.weaponCharge;
}

// Counts of pixels of a colour in the value cells of the row at y.
int CountInValueCells(int y, std::uint8_t colour) {
  int count = 0;
  for (int py = y; py < y + 8; ++py) {
    for (int px = valueLeft; px <= valueRight; ++px) count += graph.Pixel(px, py) == colour;
  }
  return count;
}

// The row is the index into StatusValues: 0 oxygen, 1 energy, 2 the carried pearl, 3 the score, 4
// the weapon. On the screen row n is drawn at y = 10 + 10 * n.
struct GaugeCase {
  DiverGauges gauges;
  int row;
  const char* text;
  std::uint8_t colour;
};

// Colours follow the raw value, not the printed one: oxygen 300 and 301 both read 30, but only 300
// is red, and weapon 4995 reads 100 in white while 5000 turns green. The weapon rounds to the
// nearest percent: 25 / 50 = 0.5 gives 1, 24 / 50 = 0.48 gives 0. Energy may be negative: -5 reads
// 0 without a sign, and -15 reads -1, not -2.
const GaugeCase gaugeCases[] = {
    {{1000, 1000, 0}, 0, "100", 15},    {{300, 1000, 0}, 0, "30", 4},
    {{301, 1000, 0}, 0, "30", 15},      {{0, 1000, 0}, 0, "0", 4},
    {{1000, 30, 0}, 1, "3", 4},         {{1000, 31, 0}, 1, "3", 15},
    {{1000, -5, 0}, 1, "0", 4},         {{1000, -15, 0}, 1, "-1", 4},
    {{1000, 1000, 0}, 4, "0", 15},      {{1000, 1000, 2500}, 4, "50", 15},
    {{1000, 1000, 4995}, 4, "100", 15}, {{1000, 1000, 5000}, 4, "100", 2},
    {{1000, 1000, 5}, 4, "0", 15},      {{1000, 1000, 25}, 4, "1", 15},
    {{1000, 1000, 24}, 4, "0", 15},
};

TEST(StatusValues, GaugesAtTheirThresholds) {
  for (const GaugeCase& c : gaugeCases) {
    FreshProgram();
    SetGauges(c.gauges);
    const auto values = StatusValues(0);
    SCOPED_TRACE(testing::Message()
                 << "row " << c.row << " oxygen " << c.gauges.oxygen << " energy "
                 << c.gauges.energy << " weapon " << c.gauges.weaponCharge);
    EXPECT_EQ(values[c.row].text, c.text);
    EXPECT_EQ(values[c.row].colour, c.colour);
  }
}

TEST(StatusValues, CarriedPearlAndScore) {
  FreshProgram();
  // Size 7 sits in an entry that nobody carries yet, so the first reading must still be 0; only
  // carried = 3 selects it.
  world.pearlTable[3].size = 7;
  EXPECT_EQ(StatusValues(42)[2].text, "0");  // nothing carried: entry 0
  world.diver.carried = 3;
  const auto values = StatusValues(-12);
  EXPECT_EQ(values[2].text, "7");
  EXPECT_EQ(values[3].text, "-12");
  EXPECT_EQ(values[2].colour, 15);
  EXPECT_EQ(values[3].colour, 15);
}

TEST(StatusPanel, BlotCoversOnlyTheValueCells) {
  FreshProgram();
  // A backdrop in a colour the panel does not use, reaching past every value row, so that both
  // erased pixels and untouched ones can be recognised.
  graph.SetFillStyle(solidFill, 14);
  graph.Bar(0, 0, 200, 70);
  EraseStatusValues();
  for (const int y : {10, 20, 30, 40, 50}) {
    // All 5 * 8 * 8 = 320 pixels must be 0. Rows are 10 apart but cells only 8 high, so the line
    // at y + 8 lies between rows and must keep the backdrop.
    EXPECT_EQ(CountInValueCells(y, 0), 5 * 8 * 8) << "row " << y;
    EXPECT_EQ(graph.Pixel(valueLeft - 1, y), 14);  // the blanks draw nothing
    EXPECT_EQ(graph.Pixel(valueRight + 1, y), 14);
    EXPECT_EQ(graph.Pixel(valueLeft, y + 8), 14);
  }
}

TEST(StatusPanel, ValuesAreDrawnInTheirColoursAfterTheBlot) {
  FreshProgram();
  SetGauges({300, 31, 5000});
  // DrawStatusLabels leaves the text justified left and top for the values. It is not called here,
  // so the test sets that itself.
  graph.SetTextJustify(leftText, topText);
  EraseStatusValues();
  DrawStatusValues(0);
  // A digit lights only part of its cell, so the test asks for some pixels of the right colour and
  // none of the other one.
  EXPECT_GT(CountInValueCells(10, 4), 0);
  EXPECT_EQ(CountInValueCells(10, 15), 0);
  EXPECT_GT(CountInValueCells(20, 15), 0);
  EXPECT_EQ(CountInValueCells(20, 4), 0);
  EXPECT_GT(CountInValueCells(50, 2), 0);
  EXPECT_EQ(CountInValueCells(50, 15), 0);
}

TEST(StatusPanel, ShrinkingValueLeavesNoStaleDigits) {
  FreshProgram();
  graph.SetTextJustify(leftText, topText);
  // Three wide digits fill cells 0 to 2 of the score row. After the blot, the single 0 may light
  // only cell 0; without it the last two 8s would remain.
  DrawStatusValues(888);
  EraseStatusValues();
  DrawStatusValues(0);
  std::array<int, 5> litCells{};
  for (int cell = 0; cell < 5; ++cell) {
    for (int py = 40; py < 48; ++py) {
      for (int px = valueLeft + cell * 8; px < valueLeft + cell * 8 + 8; ++px) {
        litCells[cell] += graph.Pixel(px, py) != 0;
      }
    }
  }
  EXPECT_GT(litCells[0], 0);
  EXPECT_EQ(litCells[1], 0);
  EXPECT_EQ(litCells[2], 0);
}

TEST(StatusPanel, LabelsLeftAndLevelRightAligned) {
  FreshProgram();
  DrawStatusLabels(12, 2);
  int right = -1;
  for (int py = 10; py < 38; ++py) {
    for (int px = 320; px < 640; ++px) {
      if (graph.Pixel(px, py) == 15 && px > right) right = px;
    }
  }
  EXPECT_LE(right, 629);
  // The last character may end in blank columns, so its ink need only come within one 8-pixel cell
  // of 629, that is, to 621 or beyond.
  EXPECT_GE(right, 629 - 8);
  int labelPixels = 0;
  for (int py = 50; py < 58; ++py) {
    for (int px = 10; px < 10 + 13 * 8; ++px) labelPixels += graph.Pixel(px, py) == 15;
  }
  EXPECT_GT(labelPixels, 0);
  // The panel's rows stay justified left and top after the labels.
  DrawStatusValues(5);
  // Left justification matters here: the score 5 must land in the value cells, right of x = 65,
  // even though the labels were just drawn right-aligned.
  EXPECT_GT(CountInValueCells(40, 15), 0);
}

}  // namespace

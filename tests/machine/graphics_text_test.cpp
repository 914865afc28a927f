// Text in the 8x8 font: glyph bits, transparent cells and justification.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <string_view>

#include "machine/font8x8.h"
#include "machine/graphics.h"
#include "machine/graphics_probe.h"
#include "support/fresh_program.h"

TEST(Font, FullBlockIsAllSixtyFourPixels) {
  for (const std::uint8_t row : font8x8[0xDB]) EXPECT_EQ(row, 0xFF);
  EXPECT_EQ(font8x8[' '], (std::array<std::uint8_t, 8>{}));
}

TEST(Font, LettersAndDigitsHaveGlyphs) {
  for (const char c : std::string_view("AZaz09:_")) {
    int set = 0;
    for (const std::uint8_t row : font8x8[static_cast<unsigned char>(c)]) set += std::popcount(row);
    EXPECT_GT(set, 4) << c;
  }
}

TEST(OutTextXY, DrawsOnlyTheGlyphsSetPixelsLeftmostBitFirst) {
  FreshProgram();
  graph.SetFillStyle(solidFill, 7);
  graph.Bar(0, 0, 100, 100);
  graph.SetColor(14);
  graph.OutTextXY(40, 30, "Ab");
  for (int cell = 0; cell < 2; ++cell) {
    const auto& glyph = font8x8[static_cast<unsigned char>("Ab"[cell])];
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        const bool set = (glyph[row] >> (7 - bit)) & 1;
        EXPECT_EQ(graph.Pixel(40 + 8 * cell + bit, 30 + row), set ? 14 : 7)
            << "cell " << cell << " row " << row << " bit " << bit;
      }
    }
  }
}

namespace {

struct GlyphPlace {
  const char* name;
  int x, y;
};

// The first pixel of the cell at (x, y), or of the columns beside it, that
// does not show the glyph in ink over paper; "" when all do.
std::string GlyphMismatch(unsigned char code, int x, int y, std::uint8_t ink, std::uint8_t paper) {
  for (int row = 0; row < 8; ++row) {
    for (int column = -1; column <= 8; ++column) {
      const int px = x + column;
      const int py = y + row;
      if (px < 0 || px >= screenWidth || py < 0 || py >= screenHeight) continue;
      const bool inCell = column >= 0 && column < 8;
      const bool set = inCell && ((font8x8[code][row] >> (7 - column)) & 1);
      if (graph.Pixel(px, py) != (set ? ink : paper)) {
        return "row " + std::to_string(row) + " column " + std::to_string(column);
      }
    }
  }
  return "";
}

}  // namespace

// A cell wholly on the screen is drawn a row at a time, one cut by an edge a
// pixel at a time: both set exactly the glyph's pixels and leave the rest.
TEST(OutTextXY, EveryGlyphSetsItsPixelsOnScreenAndCutByEachEdge) {
  const GlyphPlace places[] = {{"on screen", 101, 37}, {"at the corner", 632, 472},
                               {"cut left", -3, 37},   {"cut right", 636, 37},
                               {"cut top", 101, -5},   {"cut bottom", 101, 475}};
  FreshProgram();
  for (int code = 0; code < 256; ++code) {
    for (const GlyphPlace& place : places) {
      graph.SetFillStyle(solidFill, 7);
      graph.Bar(place.x - 8, place.y - 8, place.x + 16, place.y + 16);
      graph.SetColor(14);
      const char ch = static_cast<char>(code);
      graph.OutTextXY(place.x, place.y, std::string_view(&ch, 1));
      const std::string mismatch =
          GlyphMismatch(static_cast<unsigned char>(code), place.x, place.y, 14, 7);
      EXPECT_EQ(mismatch, "") << "glyph " << code << " " << place.name;
    }
  }
}

TEST(OutTextXY, JustificationPlacesTheTextsBox) {
  struct Case {
    std::uint8_t horizontal, vertical;
    PixelBox box;  // of three full blocks, 24 x 8 pixels, placed at (100, 50)
  };
  const Case cases[] = {
      {leftText, topText, {100, 50, 123, 57}},     {centreText, topText, {88, 50, 111, 57}},
      {rightText, topText, {76, 50, 99, 57}},      {leftText, middleText, {100, 46, 123, 53}},
      {centreText, middleText, {88, 46, 111, 53}}, {rightText, middleText, {76, 46, 99, 53}},
  };
  for (const Case& c : cases) {
    FreshProgram();
    graph.SetColor(14);
    graph.SetTextJustify(c.horizontal, c.vertical);
    graph.OutTextXY(100, 50, "\xDB\xDB\xDB");
    EXPECT_EQ(BoxOf(14), c.box) << int(c.horizontal) << "/" << int(c.vertical);
    EXPECT_EQ(PixelsOf(14).size(), 3u * 64);
  }
}

TEST(OutTextXY, CentredOddLengthTextHasItsHalfWidthRoundedDown) {
  FreshProgram();
  graph.SetColor(14);
  graph.SetTextJustify(centreText, topText);
  graph.OutTextXY(100, 50, "\xDB");
  EXPECT_EQ(BoxOf(14), (PixelBox{96, 50, 103, 57}));
}

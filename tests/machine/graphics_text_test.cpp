// Text in the 8x8 font: glyph bits, transparent cells and justification.
#include <gtest/gtest.h>

#include <bit>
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

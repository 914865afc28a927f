// The code page's glyphs: every byte its own, the box drawings meeting their
// neighbours, and the glyphs the console font lacked or had wrong.
#include "machine/font8x8.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "machine/graphics.h"
#include "support/fresh_program.h"

namespace {

using Glyph = std::array<std::uint8_t, 8>;

// Eight rows of '#' (lit) and '.', as tools/fontgen/extra_glyphs.txt draws them.
Glyph FromRows(const std::array<std::string_view, 8>& rows) {
  Glyph glyph{};
  for (int row = 0; row < 8; ++row) {
    for (int bit = 0; bit < 8; ++bit) {
      if (rows[row][bit] == '#') glyph[row] |= 0x80 >> bit;
    }
  }
  return glyph;
}

std::string Rows(const Glyph& glyph) {
  std::string text;
  for (const std::uint8_t row : glyph) {
    text += '\n';
    for (int bit = 0; bit < 8; ++bit) text += (row & (0x80 >> bit)) ? '#' : '.';
  }
  return text;
}

std::string Hex(int code) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  return std::string("0x") + digits[code >> 4] + digits[code & 15];
}

// How a box drawing's line leaves the cell on one side.
enum Arm : std::uint8_t { none, single, twin };

struct Box {
  std::uint8_t code;
  Arm up, down, left, right;
};

// Every box drawing of the code page, its arms as its Unicode name gives them.
constexpr Box boxes[] = {
    {0xB3, single, single, none, none},     {0xB4, single, single, single, none},  // │ ┤
    {0xB5, single, single, twin, none},     {0xB6, twin, twin, single, none},      // ╡ ╢
    {0xB7, none, twin, single, none},       {0xB8, none, single, twin, none},      // ╖ ╕
    {0xB9, twin, twin, twin, none},         {0xBA, twin, twin, none, none},        // ╣ ║
    {0xBB, none, twin, twin, none},         {0xBC, twin, none, twin, none},        // ╗ ╝
    {0xBD, twin, none, single, none},       {0xBE, single, none, twin, none},      // ╜ ╛
    {0xBF, none, single, single, none},     {0xC0, single, none, none, single},    // ┐ └
    {0xC1, single, none, single, single},   {0xC2, none, single, single, single},  // ┴ ┬
    {0xC3, single, single, none, single},   {0xC4, none, none, single, single},    // ├ ─
    {0xC5, single, single, single, single}, {0xC6, single, single, none, twin},    // ┼ ╞
    {0xC7, twin, twin, none, single},       {0xC8, twin, none, none, twin},        // ╟ ╚
    {0xC9, none, twin, none, twin},         {0xCA, twin, none, twin, twin},        // ╔ ╩
    {0xCB, none, twin, twin, twin},         {0xCC, twin, twin, none, twin},        // ╦ ╠
    {0xCD, none, none, twin, twin},         {0xCE, twin, twin, twin, twin},        // ═ ╬
    {0xCF, single, none, twin, twin},       {0xD0, twin, none, single, single},    // ╧ ╨
    {0xD1, none, single, twin, twin},       {0xD2, none, twin, single, single},    // ╤ ╥
    {0xD3, twin, none, none, single},       {0xD4, single, none, none, twin},      // ╙ ╘
    {0xD5, none, single, none, twin},       {0xD6, none, twin, none, single},      // ╒ ╓
    {0xD7, twin, twin, single, single},     {0xD8, single, single, twin, twin},    // ╫ ╪
    {0xD9, single, none, single, none},     {0xDA, none, single, none, single},    // ┘ ┌
};

// The top or bottom row where a line leaves: one stroke of two columns in the
// middle, or two strokes either side of it.
constexpr std::uint8_t EdgeRow(Arm arm) {
  constexpr std::uint8_t rows[] = {0x00, 0x18, 0x66};
  return rows[arm];
}

// The rows lit in the leftmost or rightmost column where a line leaves: row 4,
// or rows 3 and 5.
constexpr std::uint8_t EdgeColumn(Arm arm) {
  constexpr std::uint8_t rows[] = {0x00, 1 << 4, 1 << 3 | 1 << 5};
  return rows[arm];
}

std::uint8_t ColumnRows(const Glyph& glyph, std::uint8_t bit) {
  std::uint8_t rows = 0;
  for (int row = 0; row < 8; ++row) {
    if (glyph[row] & bit) rows |= 1 << row;
  }
  return rows;
}

}  // namespace

TEST(Font, OnlyNullSpaceAndNoBreakSpaceAreBlank) {
  for (int code = 0; code < 256; ++code) {
    const bool blank = font8x8[code] == Glyph{};
    EXPECT_EQ(blank, code == 0x00 || code == 0x20 || code == 0xFF) << Hex(code);
  }
}

// No character of the code page has two codes, so no two lit glyphs are alike.
TEST(Font, NoTwoCodesShareAGlyph) {
  std::map<Glyph, int> seen;
  for (int code = 0; code < 256; ++code) {
    if (font8x8[code] == Glyph{}) continue;
    const auto [first, fresh] = seen.emplace(font8x8[code], code);
    EXPECT_TRUE(fresh) << Hex(code) << " draws as " << Hex(first->second) << Rows(font8x8[code]);
  }
}

TEST(Font, BoxDrawingsLeaveTheCellWithTheLinesTheirNamesSay) {
  for (const Box& box : boxes) {
    const Glyph& glyph = font8x8[box.code];
    const std::string where = Hex(box.code) + Rows(glyph);
    EXPECT_EQ(glyph[0], EdgeRow(box.up)) << "up " << where;
    EXPECT_EQ(glyph[7], EdgeRow(box.down)) << "down " << where;
    EXPECT_EQ(ColumnRows(glyph, 0x80), EdgeColumn(box.left)) << "left " << where;
    EXPECT_EQ(ColumnRows(glyph, 0x01), EdgeColumn(box.right)) << "right " << where;
  }
}

// The glyphs the console font drew as other characters.
TEST(Font, GlyphsOnceDrawnAsOtherCharacters) {
  struct Case {
    std::uint8_t code;
    std::array<std::string_view, 8> rows;
  };
  const Case cases[] = {
      {0xEA,  // Ω, once ┘
       {"..###...", ".##.##..", "##...##.", "##...##.", ".##.##..", ".##.##..", "###.###.",
        "........"}},
      {0xED,  // φ, once ÷
       {"........", "....#...", ".#####..", "##.#.##.", "##.#.##.", ".#####..", "..#.....",
        "..#....."}},
      {0xE0,  // α, once ß
       {"........", "........", ".###.##.", "##.###..", "##..##..", "##.###..", ".###.##.",
        "........"}},
      {0xCD,  // ═, once ─
       {"........", "........", "........", "########", "........", "########", "........",
        "........"}},
      {0x10,  // ►, once →
       {"#.......", "###.....", "#####...", "#######.", "#####...", "###.....", "#.......",
        "........"}},
      {0x1E,  // ▲, once ↑
       {"........", "...##...", "...##...", "..####..", "..####..", ".######.", ".######.",
        "........"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rows(font8x8[c.code]), Rows(FromRows(c.rows))) << Hex(c.code);
  }
}

// A stored name may hold any byte: each draws its own glyph, the high half too.
TEST(OutTextXY, EveryByteDrawsItsOwnGlyph) {
  FreshProgram();
  graph.SetColor(15);
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  for (int line = 0; line < 4; ++line) {
    graph.OutTextXY(0, static_cast<std::int16_t>(10 * line),
                    std::string_view(bytes).substr(64 * line, 64));
  }
  for (int code = 0; code < 256; ++code) {
    const int left = 8 * (code % 64), top = 10 * (code / 64);
    Glyph drawn{};
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        if (graph.Pixel(left + bit, top + row) == 15) drawn[row] |= 0x80 >> bit;
      }
    }
    EXPECT_EQ(Rows(drawn), Rows(font8x8[code])) << Hex(code);
  }
}

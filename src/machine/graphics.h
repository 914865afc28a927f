// The graphics device: a 640 x 480 framebuffer of colour numbers 0-15, drawn
// on in software and shown by the backend. Colour 0 always shows as the
// background colour chosen with SetBkColor, so drawing in colour 0 erases.
//
// Names: the operations the game draws with are the DOS graphics library's,
// named and spelt as it gives them (InitGraph to RestoreCrtMode, SetBkColor);
// the rest is ours, in British spelling (BkColour, TakeDirtyRows).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;

using Framebuffer = std::array<std::uint8_t, screenWidth * screenHeight>;

enum FillPatternId : std::uint8_t { solidFill = 1, stripeFill = 2 };
enum HorizontalJustify : std::uint8_t { leftText = 0, centreText = 1, rightText = 2 };
enum VerticalJustify : std::uint8_t { middleText = 1, topText = 2 };

// Rows of the framebuffer written since the last TakeDirtyRows; empty when
// first > last.
struct DirtyRows {
  int first = screenHeight;
  int last = -1;
  bool Empty() const { return first > last; }
};

// One flag per row: written since the last take.
using DirtyRowFlags = std::array<bool, screenHeight>;

class GraphicsDevice {
 public:
  // Opens the screen through the backend and returns nothing: the first
  // drawing operation after a failed open ends the program.
  void InitGraph();
  // 640 x 480 in 16 colours; resets the state: black background, colour 15,
  // solid fill in 15, text left/top, current position (0, 0).
  void SetGraphMode(std::int16_t mode);
  void SetBkColor(std::uint8_t colour);
  void ClearDevice();
  void SetColor(std::uint8_t colour);
  void SetFillStyle(std::uint8_t pattern, std::uint8_t colour);
  void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  void MoveTo(std::int16_t x, std::int16_t y);
  void LineRel(std::int16_t dx, std::int16_t dy);
  void Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  void Circle(std::int16_t x, std::int16_t y, std::uint16_t radius);
  void FillEllipse(std::int16_t x, std::int16_t y, std::uint16_t xRadius, std::uint16_t yRadius);
  void SetTextJustify(std::uint8_t horizontal, std::uint8_t vertical);
  void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text);
  std::int16_t GetMaxX() const { return screenWidth - 1; }
  std::int16_t GetMaxY() const { return screenHeight - 1; }
  void CloseGraph();
  void RestoreCrtMode();

  // Ours, for the backends and the tests.
  bool IsOpen() const { return open; }
  std::uint8_t Pixel(int x, int y) const { return pixels[y * screenWidth + x]; }
  const Framebuffer& Pixels() const { return pixels; }
  std::uint8_t BkColour() const { return bkColour; }
  DirtyRows TakeDirtyRows();
  // The same, and which rows of the range were written themselves.
  DirtyRows TakeDirtyRows(DirtyRowFlags& rows);

 private:
  void RequireOpen();
  void ResetState();
  void ClearScreen();
  void Plot(int x, int y, std::uint8_t colour);
  void Span(int x1, int x2, int y, std::uint8_t colour);  // clipped, x1 <= x2
  void FillSpan(int x1, int x2, int y);                   // in the fill style
  void DrawWholeGlyph(const std::array<std::uint8_t, 8>& glyph, int cellX, int top);  // on screen
  void MarkDirty(int y);
  void MarkAllDirty();
  // In int, so that figures reaching past the 16-bit range never wrap.
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawEllipseOutline(int cx, int cy, int xRadius, int yRadius);
  void DrawWholeCircle(int cx, int cy, int radius);  // on screen

  Framebuffer pixels{};
  bool open = false;
  std::string openFailure;
  std::uint8_t bkColour = 0;
  std::uint8_t colour = 15;
  std::uint8_t fillPattern = solidFill;
  std::uint8_t fillColour = 15;
  std::uint8_t justifyX = leftText;
  std::uint8_t justifyY = topText;
  int currentX = 0;
  int currentY = 0;
  DirtyRowFlags dirtyRow{};
};

// Global: the one screen the game draws on.
extern GraphicsDevice graph;

// The software graphics device: figures clipped to the 640 x 480 framebuffer.
#include "machine/graphics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machine/backend.h"
#include "machine/console.h"
#include "machine/font8x8.h"

GraphicsDevice graph;

namespace {

// One quadrant (x, y >= 0) of the midpoint ellipse with radii a and b, as two
// arcs each run from its own axis up to the 45-degree slope. For a == b both
// arcs are the classic midpoint-circle octant, so a circle's pixels are
// symmetric about both axes and both diagonals. Decisions are kept scaled by 4
// in 64 bits: with radii up to 65535 nothing overflows. An arc goes on past its
// slope while its steps are below reach, and along the axis to its end, so that
// a thin ellipse keeps its tips. Returns the last point, in the arc's own axes.
struct ArcEnd {
  int x, y;
};

template <typename Visit>
ArcEnd EllipseArc(std::int64_t a, std::int64_t b, std::int64_t reach, bool transposed,
                  Visit visit) {
  const std::int64_t aa = a * a;
  const std::int64_t bb = b * b;
  std::int64_t x = 0;
  std::int64_t y = b;
  std::int64_t d = 4 * bb - 4 * aa * b + aa;
  ArcEnd last{0, static_cast<int>(b)};
  while (bb * x <= aa * y || x < reach || (y == 0 && x <= a)) {
    last = {static_cast<int>(x), static_cast<int>(y)};
    if (transposed) {
      visit(last.y, last.x);
    } else {
      visit(last.x, last.y);
    }
    if (d < 0) {
      d += 4 * bb * (2 * x + 3);
    } else {
      d += 4 * bb * (2 * x + 3) - 8 * aa * (y - 1);
      if (y > 0) --y;  // past the axis is only the mirror image: a thin tip stays on it
    }
    ++x;
  }
  return last;
}

template <typename Visit>
void EllipseQuadrant(int a, int b, Visit visit) {
  if (a == 0 || b == 0) {  // flat: a straight stroke along the axis
    for (int i = 0; i <= a + b; ++i) visit(a == 0 ? 0 : i, a == 0 ? i : 0);
    return;
  }
  const ArcEnd top = EllipseArc(a, b, 0, false, visit);
  int sideColumn = -1;  // where the side arc crosses the row above the top arc's end
  EllipseArc(b, a, top.y, true, [&](int x, int y) {
    if (y == top.y - 1) sideColumn = std::max(sideColumn, x);
    visit(x, y);
  });
  // A flat ellipse's arcs can meet a step apart; the row between closes it
  // (never needed by a circle, whose octants always touch).
  for (int x = top.x + 1; x < sideColumn; ++x) visit(x, top.y - 1);
}

// For every row of glyph bits, 0xFF in the bytes of the pixels it sets, as
// the 8 pixels lie in memory: whatever the host's byte order, a cell's row is
// read, blended and written back as one 64-bit word.
constexpr std::uint64_t RowMask(std::uint8_t bits) {
  std::uint64_t mask = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if ((bits & (0x80 >> bit)) == 0) continue;
    const int byte = std::endian::native == std::endian::little ? bit : 7 - bit;
    mask |= std::uint64_t{0xFF} << (8 * byte);
  }
  return mask;
}

constexpr std::array<std::uint64_t, 256> glyphRowMask = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) masks[bits] = RowMask(static_cast<std::uint8_t>(bits));
  return masks;
}();

constexpr std::array<std::uint8_t, 8> blankGlyph{};

}  // namespace

void GraphicsDevice::InitGraph() {
  open = ActiveBackend().OpenScreen(openFailure);
  if (open) ResetState();
}

void GraphicsDevice::SetGraphMode(std::int16_t) {
  RequireOpen();
  ResetState();
}

void GraphicsDevice::ResetState() {
  bkColour = 0;
  colour = 15;
  fillPattern = solidFill;
  fillColour = 15;
  justifyX = leftText;
  justifyY = topText;
  ClearScreen();
}

void GraphicsDevice::ClearScreen() {
  pixels.fill(0);
  currentX = 0;
  currentY = 0;
  MarkAllDirty();
}

void GraphicsDevice::RequireOpen() {
  if (open) return;
  StartNewLine();  // the file notice before it ends without a line break
  WriteLine("BGI Error: Graphics not initialized (use InitGraph)");
  if (!openFailure.empty()) std::fprintf(stderr, "%s\n", openFailure.c_str());
  EndProgram(1);
}

void GraphicsDevice::SetBkColor(std::uint8_t c) {
  RequireOpen();
  bkColour = c;
  MarkAllDirty();  // every pixel of colour 0 changes its look
}

void GraphicsDevice::ClearDevice() {
  RequireOpen();
  ClearScreen();
}

void GraphicsDevice::SetColor(std::uint8_t c) {
  RequireOpen();
  colour = c;
}

void GraphicsDevice::SetFillStyle(std::uint8_t pattern, std::uint8_t c) {
  RequireOpen();
  fillPattern = pattern;
  fillColour = c;
}

void GraphicsDevice::MarkDirty(int y) {
  dirtyRow[y] = true;
}

void GraphicsDevice::MarkAllDirty() {
  dirtyRow.fill(true);
}

void GraphicsDevice::Plot(int x, int y, std::uint8_t c) {
  if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) return;
  pixels[y * screenWidth + x] = c;
  MarkDirty(y);
}

void GraphicsDevice::Span(int x1, int x2, int y, std::uint8_t c) {
  if (y < 0 || y >= screenHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, screenWidth - 1);
  if (x1 > x2) return;
  std::fill(pixels.begin() + (y * screenWidth + x1), pixels.begin() + (y * screenWidth + x2 + 1),
            c);
  MarkDirty(y);
}

void GraphicsDevice::FillSpan(int x1, int x2, int y) {
  // Stripes: two rows in the fill colour, two in colour 0, fixed to the screen.
  // The clear rows are painted too: fills are opaque.
  const bool clearRow = fillPattern == stripeFill && (y & 3) >= 2;
  Span(x1, x2, y, clearRow ? 0 : fillColour);
}

void GraphicsDevice::DrawLine(int x1, int y1, int x2, int y2) {
  if (y1 == y2) {
    Span(std::min(x1, x2), std::max(x1, x2), y1, colour);
    return;
  }
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const bool steep = dy > dx;
  // Always walk the long axis upwards, so a line and its reverse are the same pixels.
  if ((steep && y1 > y2) || (!steep && x1 > x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int major = steep ? dy : dx;
  const int minor = steep ? dx : dy;
  const int step = steep ? (x2 > x1 ? 1 : -1) : (y2 > y1 ? 1 : -1);
  int x = x1;
  int y = y1;
  int error = 2 * minor - major;
  for (int i = 0; i <= major; ++i) {
    Plot(x, y, colour);
    if (error > 0) {
      (steep ? x : y) += step;
      error -= 2 * major;
    }
    error += 2 * minor;
    (steep ? y : x) += 1;
  }
}

void GraphicsDevice::Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  RequireOpen();
  DrawLine(x1, y1, x2, y2);
}

void GraphicsDevice::MoveTo(std::int16_t x, std::int16_t y) {
  RequireOpen();
  currentX = x;
  currentY = y;
}

void GraphicsDevice::LineRel(std::int16_t dx, std::int16_t dy) {
  RequireOpen();
  // The position is 16-bit like every coordinate, and wraps with it.
  const std::int16_t toX = static_cast<std::int16_t>(currentX + dx);
  const std::int16_t toY = static_cast<std::int16_t>(currentY + dy);
  DrawLine(currentX, currentY, toX, toY);
  currentX = toX;
  currentY = toY;
}

void GraphicsDevice::Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  RequireOpen();
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
}

void GraphicsDevice::Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  RequireOpen();
  const int top = std::max<int>(std::min(y1, y2), 0);
  const int bottom = std::min<int>(std::max(y1, y2), screenHeight - 1);
  for (int y = top; y <= bottom; ++y) FillSpan(std::min(x1, x2), std::max(x1, x2), y);
}

void GraphicsDevice::Circle(std::int16_t x, std::int16_t y, std::uint16_t radius) {
  RequireOpen();
  DrawEllipseOutline(x, y, radius, radius);
}

void GraphicsDevice::DrawEllipseOutline(int cx, int cy, int xRadius, int yRadius) {
  // Every fish and pearl is a circle drawn twice a frame, mostly in the open
  // water: one wholly on the screen needs no clip test per point.
  const int r = xRadius;
  if (xRadius == yRadius && cx - r >= 0 && cx + r < screenWidth && cy - r >= 0 &&
      cy + r < screenHeight) {
    DrawWholeCircle(cx, cy, r);
    return;
  }
  EllipseQuadrant(xRadius, yRadius, [&](int dx, int dy) {
    Plot(cx + dx, cy + dy, colour);
    Plot(cx - dx, cy + dy, colour);
    Plot(cx + dx, cy - dy, colour);
    Plot(cx - dx, cy - dy, colour);
  });
}

// A circle's points lie within its radius of the centre on both axes.
void GraphicsDevice::DrawWholeCircle(int cx, int cy, int r) {
  EllipseQuadrant(r, r, [&](int dx, int dy) {
    std::uint8_t* const below = &pixels[(cy + dy) * screenWidth + cx];
    std::uint8_t* const above = &pixels[(cy - dy) * screenWidth + cx];
    below[dx] = colour;
    below[-dx] = colour;
    above[dx] = colour;
    above[-dx] = colour;
    MarkDirty(cy + dy);
    MarkDirty(cy - dy);
  });
}

void GraphicsDevice::FillEllipse(std::int16_t x, std::int16_t y, std::uint16_t xRadius,
                                 std::uint16_t yRadius) {
  RequireOpen();
  // The outline's half-width on every screen row, then the rows filled across
  // it, then the outline drawn over the fill's edges.
  std::array<int, screenHeight> halfWidth;
  halfWidth.fill(-1);
  EllipseQuadrant(xRadius, yRadius, [&](int dx, int dy) {
    for (const int row : {y - dy, y + dy}) {
      if (row >= 0 && row < screenHeight) halfWidth[row] = std::max(halfWidth[row], dx);
    }
  });
  for (int row = 0; row < screenHeight; ++row) {
    if (halfWidth[row] >= 0) FillSpan(x - halfWidth[row], x + halfWidth[row], row);
  }
  DrawEllipseOutline(x, y, xRadius, yRadius);
}

void GraphicsDevice::SetTextJustify(std::uint8_t horizontal, std::uint8_t vertical) {
  RequireOpen();
  justifyX = horizontal;
  justifyY = vertical;
}

void GraphicsDevice::OutTextXY(std::int16_t x, std::int16_t y, std::string_view text) {
  RequireOpen();
  const int width = 8 * static_cast<int>(text.size());
  int left = x;
  if (justifyX == centreText) left -= width / 2;
  if (justifyX == rightText) left -= width;
  const int top = justifyY == middleText ? y - 4 : y;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int cellX = left + 8 * static_cast<int>(i);
    if (cellX >= screenWidth) break;
    if (cellX + 8 <= 0) continue;
    const auto& glyph = font8x8[static_cast<unsigned char>(text[i])];
    if (glyph == blankGlyph) continue;  // the blanks that indent every status value
    if (cellX >= 0 && cellX + 8 <= screenWidth && top >= 0 && top + 8 <= screenHeight) {
      DrawWholeGlyph(glyph, cellX, top);
      continue;
    }
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        if (glyph[row] & (0x80 >> bit)) Plot(cellX + bit, top + row, colour);
      }
    }
  }
}

// The status values are drawn and blotted out every frame: a cell on the
// screen is written a row at a time, without a clip test per pixel.
void GraphicsDevice::DrawWholeGlyph(const std::array<std::uint8_t, 8>& glyph, int cellX, int top) {
  std::uint64_t ink;
  std::memset(&ink, colour, sizeof ink);
  for (int row = 0; row < 8; ++row) {
    const std::uint8_t bits = glyph[row];
    if (bits == 0) continue;
    std::uint8_t* const at = &pixels[(top + row) * screenWidth + cellX];
    std::uint64_t cell;
    std::memcpy(&cell, at, sizeof cell);
    const std::uint64_t set = glyphRowMask[bits];
    cell = (cell & ~set) | (ink & set);
    std::memcpy(at, &cell, sizeof cell);
    MarkDirty(top + row);
  }
}

void GraphicsDevice::CloseGraph() {
  ActiveBackend().CloseScreen();
  open = false;
}

void GraphicsDevice::RestoreCrtMode() {
  StartNewLine();
}

DirtyRows GraphicsDevice::TakeDirtyRows() {
  DirtyRowFlags rows;
  return TakeDirtyRows(rows);
}

// The range is read off the flags once per take: drawing only sets a row's flag.
DirtyRows GraphicsDevice::TakeDirtyRows(DirtyRowFlags& rows) {
  rows = dirtyRow;
  dirtyRow.fill(false);
  DirtyRows taken;
  for (int y = 0; y < screenHeight; ++y) {
    if (!rows[y]) continue;
    taken.first = std::min(taken.first, y);
    taken.last = y;
  }
  return taken;
}

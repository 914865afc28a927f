// An .ico of PNG entries, as Windows reads them since Vista: a header, one
// directory entry per size, then the PNG files whole.
#include "tools/icon/icon_container.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t headerSize = 6;
constexpr std::size_t entrySize = 16;

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t BigAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The PNG's side from its header chunk, or 0 when it is no square PNG of 1
// to 256 pixels.
std::uint32_t SquareSide(const std::string& png) {
  if (png.size() < 24 || png.compare(0, pngSignature.size(), pngSignature) != 0 ||
      png.compare(12, 4, "IHDR") != 0) {
    return 0;
  }
  const std::uint32_t width = BigAt(png, 16);
  const bool fits = width >= 1 && width <= 256 && BigAt(png, 20) == width;
  return fits ? width : 0;
}

}  // namespace

std::string IconContainer(const std::vector<std::string>& pngs) {
  std::string out;
  PutLittle(out, 0, 2);  // reserved
  PutLittle(out, 1, 2);  // an icon, not a cursor
  PutLittle(out, static_cast<std::uint32_t>(pngs.size()), 2);
  std::size_t offset = headerSize + entrySize * pngs.size();
  for (const std::string& png : pngs) {
    const std::uint32_t side = SquareSide(png);
    if (side == 0) return {};
    // A side of 256 is written as 0, as one byte holds the sides.
    PutLittle(out, side % 256, 1);
    PutLittle(out, side % 256, 1);
    PutLittle(out, 0, 1);   // no palette
    PutLittle(out, 0, 1);   // reserved
    PutLittle(out, 1, 2);   // colour planes
    PutLittle(out, 32, 2);  // bits per pixel
    PutLittle(out, static_cast<std::uint32_t>(png.size()), 4);
    PutLittle(out, static_cast<std::uint32_t>(offset), 4);
    offset += png.size();
  }
  for (const std::string& png : pngs) out += png;
  return out;
}

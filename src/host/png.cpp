// PNGs through libpng: screenshots and other RGB pictures, written as RGB.
#include "host/png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "machine/palette.h"

namespace {

// libpng reports its errors by longjmp; the row buffer is the caller's and
// nothing with a destructor lives between the setjmp and the calls that may
// jump, so the jump skips no cleanup.
bool WriteRows(std::FILE* file, int width, int height, const PixelSource& at, png_byte* row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = at(x, y);
      row[x * 3] = static_cast<png_byte>(rgb >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(rgb >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteScreenshot(const std::string& path, const Framebuffer& pixels, std::uint8_t bkColour,
                     const Palette& colours) {
  return WritePng(path, screenWidth, screenHeight, [&pixels, bkColour, &colours](int x, int y) {
    return ShownColour(pixels[y * screenWidth + x], bkColour, colours);
  });
}

bool WritePng(const std::string& path, int width, int height, const PixelSource& at) {
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  errno = 0;  // what a failed write leaves here is its own cause
  const bool written = WriteRows(file, width, height, at, row.data());
  const int savedErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written) {
    errno = savedErrno != 0 ? savedErrno : EIO;
    return false;
  }
  return closed;
}

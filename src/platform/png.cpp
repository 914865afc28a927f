// Screenshots through libpng: the framebuffer written as RGB, and PNGs read back for the tests.
#include "platform/png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include "platform/palette.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports its errors by longjmp; nothing with a destructor lives
// between the setjmp and the calls that may jump, so the jump skips no cleanup.
bool WriteRows(std::FILE* file, const Framebuffer& pixels, std::uint8_t bkColour) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  png_byte row[screenWidth * 3];
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, screenWidth, screenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      const std::uint32_t rgb = ShownColour(pixels[y * screenWidth + x], bkColour);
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

bool WriteScreenshot(const std::string& path, const Framebuffer& pixels, std::uint8_t bkColour) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  errno = 0;  // what a failed write leaves here is its own cause
  const bool written = WriteRows(file, pixels, bkColour);
  const int savedErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written) {
    errno = savedErrno != 0 ? savedErrno : EIO;
    return false;
  }
  return closed;
}

bool ReadPng(const std::string& path, RgbImage& image) {
  const File file{std::fopen(path.c_str(), "rb")};
  if (!file) return false;
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_stdio(&reader, file.get()) == 0) return false;
  // Only 8-bit colour images: grey or 16-bit ones are no screenshot of ours.
  if ((reader.format & PNG_FORMAT_FLAG_COLOR) == 0 ||
      (reader.format & PNG_FORMAT_FLAG_LINEAR) != 0) {
    png_image_free(&reader);
    return false;
  }
  reader.format = PNG_FORMAT_RGBA;  // alpha, if any, is read and left out
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(reader));
  if (png_image_finish_read(&reader, nullptr, bytes.data(), 0, nullptr) == 0) return false;
  image.width = static_cast<int>(reader.width);
  image.height = static_cast<int>(reader.height);
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    image.rgb[i] =
        std::uint32_t{bytes[i * 4]} << 16 | std::uint32_t{bytes[i * 4 + 1]} << 8 | bytes[i * 4 + 2];
  }
  return true;
}

// PNGs read back through libpng's simplified reader.
#include "support/png_reader.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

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

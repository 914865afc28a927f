// vexa-page-icon FILE: the icon's square as a binary PPM, for the page's
// build to turn into its PNG icons.
#include <cstdio>

#include "backends/headless/headless_backend.h"
#include "machine/backend.h"
#include "tools/icon/icon_scene.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: vexa-page-icon FILE\n", stderr);
    return 2;
  }
  static HeadlessBackend backend;
  UseBackend(backend);
  DrawIconScene();
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  std::fprintf(file, "P6\n%d %d\n255\n", iconSide, iconSide);
  for (const std::uint32_t rgb : IconPixels()) {
    const unsigned char bytes[3] = {static_cast<unsigned char>(rgb >> 16),
                                    static_cast<unsigned char>(rgb >> 8),
                                    static_cast<unsigned char>(rgb)};
    std::fwrite(bytes, 1, 3, file);
  }
  return std::fclose(file) == 0 ? 0 : 1;
}

// vexa-window-icon FILE: the icon's square as a C++ source of the window
// program, which shows it in the title bar.
#include <cstdio>

#include "backends/headless/headless_backend.h"
#include "machine/backend.h"
#include "tools/icon/icon_scene.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: vexa-window-icon FILE\n", stderr);
    return 2;
  }
  static HeadlessBackend backend;
  UseBackend(backend);
  DrawIconScene();
  std::FILE* file = std::fopen(argv[1], "w");
  if (!file) return 1;
  std::fprintf(file,
               "// Drawn by vexa-window-icon from the icon's scene.\n"
               "#include \"backends/sdl/window_icon.h\"\n\n"
               "static_assert(windowIconSide == %d);\n"
               "const std::uint32_t windowIconPixels[windowIconSide * windowIconSide] = {\n",
               iconSide);
  int column = 0;
  for (const std::uint32_t rgb : IconPixels()) {
    std::fprintf(file, "0x%06X,%s", static_cast<unsigned>(rgb), ++column % 8 == 0 ? "\n" : " ");
  }
  std::fputs("};\n", file);
  return std::fclose(file) == 0 ? 0 : 1;
}

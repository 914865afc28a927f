// vexa-desktop-icons DIR NAME SIZE...: the icon's square, drawn by the
// game's bodies on the headless screen, written into an icon theme tree:
// DIR/NxN/apps/NAME.png for every size N given, and DIR/scalable/apps/NAME.svg.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "machine/backend.h"
#include "tools/icon/icon_files.h"

namespace {

bool WriteAll(const std::filesystem::path& dir, const std::string& name,
              const std::vector<int>& sizes) {
  static HeadlessBackend backend;
  UseBackend(backend);
  DrawIconScene();
  const IconPicture picture = IconPixels();
  for (const int side : sizes) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const std::filesystem::path apps = dir / size / "apps";
    std::filesystem::create_directories(apps);
    if (!WriteIconPng(picture, side, (apps / (name + ".png")).string())) return false;
  }
  const std::filesystem::path scalable = dir / "scalable" / "apps";
  std::filesystem::create_directories(scalable);
  return WriteIconSvg(picture, (scalable / (name + ".svg")).string());
}

// Sides in pixels, each 1..1024.
bool ReadSizes(int count, char** args, std::vector<int>& sizes) {
  for (int i = 0; i < count; ++i) {
    const int side = std::atoi(args[i]);
    if (side < 1 || side > 1024) return false;
    sizes.push_back(side);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  if (argc < 4 || !ReadSizes(argc - 3, argv + 3, sizes)) {
    std::cerr << "usage: vexa-desktop-icons DIR NAME SIZE...\n";
    return 2;
  }
  if (!WriteAll(argv[1], argv[2], sizes)) {
    std::cerr << "vexa-desktop-icons: cannot write the icons into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}

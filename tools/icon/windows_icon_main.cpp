// vexa-windows-icon FILE.ico SIZE...: the icon drawn as vexa-desktop-icons
// draws it, at every size given, packed into the .ico the Windows programs
// carry. The PNGs are drawn into FILE.ico.d first.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "machine/backend.h"
#include "tools/icon/icon_container.h"
#include "tools/icon/icon_files.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  // Binary mode keeps Windows from translating line ends inside the PNG's bytes.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteIcon(const std::filesystem::path& ico, char** sides, int count) {
  // Static, so the backend outlives this call and stays valid while it is the one in use.
  static HeadlessBackend backend;
  UseBackend(backend);
  DrawIconScene();
  const IconPicture picture = IconPixels();
  const std::filesystem::path drawn = ico.string() + ".d";
  std::filesystem::create_directories(drawn);
  std::vector<std::string> pngs;
  for (int i = 0; i < count; ++i) {
    const std::filesystem::path png = drawn / (std::string(sides[i]) + ".png");
    // The first size that cannot be drawn ends the work before the .ico is opened.
    if (!WriteIconPng(picture, std::atoi(sides[i]), png.string())) return false;
    pngs.push_back(ReadAll(png));
  }
  const std::string bytes = IconContainer(pngs);
  std::ofstream out(ico, std::ios::binary);
  out << bytes;
  // A side of 512 gets its PNG, being 8 * 64, but IconContainer takes none above 256 and returns
  // no bytes, which counts as failure here. The flush brings a write error out in time for the
  // result.
  return !bytes.empty() && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: vexa-windows-icon FILE.ico SIZE...\n";
    return 2;
  }
  if (!WriteIcon(argv[1], argv + 2, argc - 2)) {
    std::cerr << "vexa-windows-icon: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}

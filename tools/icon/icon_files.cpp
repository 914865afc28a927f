// The icon at each size, and its scalable twin.
#include "tools/icon/icon_files.h"

#include <cstdio>
#include <fstream>

#include "host/png.h"

namespace {

// The part of the picture a small icon shows: its top left corner.
struct Window {
  int side;
  int left;
  int top;
};

constexpr Window windows[] = {
    {48, 6, 10},   // the hull on the surface and every figure below it
    {32, 5, 27},   // the fish, the diver and its pearl
    {24, 16, 26},  // the diver and its pearl
    {22, 17, 27}, {16, 20, 30},
};

const Window* FindWindow(int side) {
  for (const Window& window : windows) {
    if (window.side == side) return &window;
  }
  return nullptr;
}

}  // namespace

bool WriteIconPng(const IconPicture& picture, int side, const std::string& path) {
  if (side % iconSide == 0) {
    const int factor = side / iconSide;
    return WritePng(path, side, side, [&picture, factor](int x, int y) {
      return picture[(y / factor) * iconSide + x / factor];
    });
  }
  const Window* window = FindWindow(side);
  if (window == nullptr) return false;
  return WritePng(path, side, side, [&picture, window](int x, int y) {
    return picture[(window->top + y) * iconSide + window->left + x];
  });
}

bool WriteIconSvg(const IconPicture& picture, const std::string& path) {
  std::ofstream svg(path);
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << iconSide << "\" height=\""
      << iconSide << "\" viewBox=\"0 0 " << iconSide << ' ' << iconSide
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < iconSide; ++y) {
    for (int x = 0; x < iconSide;) {
      const std::uint32_t rgb = picture[y * iconSide + x];
      int run = 1;
      while (x + run < iconSide && picture[y * iconSide + x + run] == rgb) ++run;
      char colour[8];
      std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(rgb));
      svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run
          << "\" height=\"1\" fill=\"" << colour << "\"/>\n";
      x += run;
    }
  }
  svg << "</svg>\n";
  svg.close();
  return static_cast<bool>(svg);
}

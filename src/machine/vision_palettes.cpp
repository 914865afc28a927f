// The colour-vision palettes and their names.
#include "machine/vision_palettes.h"

#include <array>

namespace {

// Maps a palette choice to its colours and to its option name, and a name back to its choice. Both
// tables are indexed by the numeric value of the choice, so their order has to follow
// PaletteChoice. A new choice needs a place in each.
constexpr std::array<std::string_view, paletteChoiceCount> names{"game", "deuteranopia",
                                                                 "protanopia", "tritanopia"};

// In the order of PaletteChoice after the game's own.
constexpr std::array<Palette, paletteChoiceCount - 1> visionPalettes{{
    // Made by tools/palettes/make_palettes.py.
    // deuteranopia
    {0x000000, 0x0000AA, 0x004433, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA, 0x555555,
     0x9977FF, 0xEEFFAA, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF33, 0xFFFFFF},
    // protanopia
    {0x000000, 0x0000AA, 0x003344, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA, 0x555555,
     0xBB88FF, 0x88FFAA, 0x55FFFF, 0xFF5555, 0xFF77FF, 0xFFFF55, 0xFFFFFF},
    // tritanopia
    {0x000000, 0x0000AA, 0x330000, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0x997777, 0x555555,
     0xBB66FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xEE44EE, 0xFFFF55, 0xFFFFFF},
}};

}  // namespace

const Palette& ChosenPalette(PaletteChoice choice) {
  if (choice == PaletteChoice::own) return palette;
  // The game's own palette is choice 0 and has no entry here, hence the shift by one: tritanopia,
  // choice 3, reads entry 2.
  return visionPalettes[static_cast<std::size_t>(choice) - 1];
}

std::optional<PaletteChoice> PaletteNamed(std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The index is the choice, so "protanopia" found at 2 gives choice 2.
    if (names[i] == name) return static_cast<PaletteChoice>(i);
  }
  return std::nullopt;
}

std::string_view PaletteName(PaletteChoice choice) {
  return names[static_cast<std::size_t>(choice)];
}

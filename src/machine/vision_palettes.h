// The RGB the 16 colours may be shown in: the game's own, or one made for a
// colour-vision deficiency that keeps the fish, the pearls, the diver, the
// water and the texts apart as such a player sees them. Only the showing
// changes: the framebuffer, the games and the scores are the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "machine/palette.h"

// own: the game's colours, as the DOS program shows them.
enum class PaletteChoice : std::uint8_t { own, deuteranopia, protanopia, tritanopia };
inline constexpr int paletteChoiceCount = 4;

const Palette& ChosenPalette(PaletteChoice choice);

// By the names the options take: "game", "deuteranopia", "protanopia" and
// "tritanopia"; nothing for any other.
std::optional<PaletteChoice> PaletteNamed(std::string_view name);
std::string_view PaletteName(PaletteChoice choice);

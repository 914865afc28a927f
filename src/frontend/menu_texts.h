// The menu's words for the player's choices.
#pragma once

#include <array>
#include <string_view>

#include "core/settings.h"

// Indexed by difficulty; entry 0 is never used.
inline constexpr std::array<std::string_view, difficultyCount + 1> difficultyNames{
    "", "LAHKA", "NORMALNA", "TAZKA"};
// Indexed by the choice: false, true.
inline constexpr std::array<std::string_view, 2> yesNoTexts{"NIE", "ANO"};

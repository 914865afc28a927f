// The pause box that Esc opens and the boxes that end a frame loop.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// In the order of the texts' endBoxes.
enum class EndBoxKind : std::uint8_t { lostLife, gameOver, nextLevel };

// The box's three lines, top to bottom.
std::array<std::string, 3> EndBoxLines(EndBoxKind kind, std::int16_t value);

// True when the player chose to end the game.
bool RunPauseBox();
// Draws the box and waits until Enter is held; the box stays on the screen.
void ShowEndBox(EndBoxKind kind, std::int16_t value);

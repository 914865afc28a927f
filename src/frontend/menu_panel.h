// The framed panel on the left of the menu screen, shared by its three screens.
#pragma once

#include <cstdint>

// Vertical centre of the screen, the panel's reference row.
std::int16_t PanelCentreY();

void DrawPanelFrame();
// The whole panel, frame included; the next pass draws the frame again.
void ClearPanel();
// Inside the frame only, leaving the frame line standing.
void ClearPanelInside();

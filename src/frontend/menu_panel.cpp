// The framed panel on the left of the menu screen.
#include "frontend/menu_panel.h"

#include "machine/graphics.h"

// The division drops the half: a bottom row of 479 gives 239, and the frame then runs from 139 to
// 339.
std::int16_t PanelCentreY() {
  return static_cast<std::int16_t>(graph.GetMaxY() / 2);
}

void DrawPanelFrame() {
  const int cy = PanelCentreY();
  graph.SetColor(15);
  graph.Rectangle(10, cy - 100, 230, cy + 100);
}

void ClearPanel() {
  const int cy = PanelCentreY();
  graph.SetFillStyle(solidFill, 0);
  graph.Bar(10, cy - 100, 230, cy + 100);
}

void ClearPanelInside() {
  const int cy = PanelCentreY();
  graph.SetFillStyle(solidFill, 0);
  // One pixel in from the frame's line on each side.
  graph.Bar(11, cy - 99, 229, cy + 99);
}

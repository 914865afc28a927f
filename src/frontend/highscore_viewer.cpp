// The high-score viewer inside the menu panel: one difficulty's ten best,
// Left and Right step between the difficulties, Enter or Esc leave.
#include "frontend/highscore_viewer.h"

#include <algorithm>
#include <string>

#include "core/numbers.h"
#include "core/screen_texts.h"
#include "core/settings.h"
#include "frontend/menu_panel.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "scores/highscores.h"
#include "scores/table_merge.h"

namespace {

void DrawHeading(const MenuVariables& menu) {
  const int cy = PanelCentreY();
  graph.SetTextJustify(leftText, middleText);
  graph.SetColor(15);
  const ScreenTexts& texts = Texts();
  graph.OutTextXY(20, cy - 70, texts.highScoreTitle);
  graph.SetTextJustify(rightText, middleText);
  graph.SetColor(7);
  graph.OutTextXY(220, cy - 80, texts.difficultyHeading);
  graph.SetColor(2);
  graph.OutTextXY(220, cy - 70, texts.difficultyNames[menu.shownDifficulty]);
}

// The neighbours to step to; none beyond the ends, the viewer never wraps.
void DrawHints(const MenuVariables& menu) {
  const int cy = PanelCentreY();
  const auto& names = Texts().difficultyNames;
  graph.SetColor(2);
  if (menu.shownDifficulty > 1) {
    graph.SetTextJustify(leftText, middleText);
    graph.OutTextXY(20, cy + 90, std::string("<-") += names[menu.shownDifficulty - 1]);
  }
  if (menu.shownDifficulty < difficultyCount) {
    graph.SetTextJustify(rightText, middleText);
    graph.OutTextXY(220, cy + 90, std::string(names[menu.shownDifficulty + 1]) + "->");
  }
}

void DrawEntries(const MenuVariables& menu) {
  const int cy = PanelCentreY();
  graph.SetColor(14);
  for (int rank = 1; rank <= rankCount; ++rank) {
    const HighScoreEntry& entry = highScores.entries[menu.shownDifficulty][rank];
    const int y = cy - 50 + 10 * rank;
    graph.SetTextJustify(leftText, middleText);
    graph.OutTextXY(20, y, entry.Name());
    graph.SetTextJustify(rightText, middleText);
    graph.OutTextXY(200, y, IntToText(entry.Score()));
  }
}

// The rows and the hints go; the next drawing puts in those of the table now.
void ClearRowsAndHints() {
  graph.SetFillStyle(solidFill, 0);
  graph.Bar(11, PanelCentreY() - 50, 229, PanelCentreY() + 99);
}

void StepDifficulty(MenuVariables& menu, int step) {
  const int cy = PanelCentreY();
  graph.SetTextJustify(rightText, middleText);
  graph.SetColor(0);
  graph.OutTextXY(220, cy - 70, Texts().difficultyNames[menu.shownDifficulty]);
  menu.menuLatch = true;
  menu.shownDifficulty += step;
  ClearRowsAndHints();
}

}  // namespace

void RunHighScoreViewer(MenuVariables& menu) {
  // Another copy stored a new table, which came in while the viewer was open.
  if (TakeTableFollowed()) ClearRowsAndHints();
  DrawHeading(menu);
  DrawHints(menu);
  DrawEntries(menu);
  if ((KeyHeld(keyEnter) || KeyHeld(keyEsc)) && !menu.menuLatch) {
    menu.menuState = mainListScreen;
    menu.menuLatch = true;
    ClearPanelInside();
  }
  if (KeyHeld(keyRight) && !menu.menuLatch && menu.shownDifficulty < difficultyCount) {
    StepDifficulty(menu, 1);
  }
  if (KeyHeld(keyLeft) && !menu.menuLatch && menu.shownDifficulty > 1) StepDifficulty(menu, -1);
}

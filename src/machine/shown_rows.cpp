// Which rows of the framebuffer a backend shows next.
#include "machine/shown_rows.h"

DirtyRows TakeRowsToShow(int shownBkColour, DirtyRowFlags& rows) {
  const DirtyRows written = graph.TakeDirtyRows(rows);
  if (graph.BkColour() == shownBkColour) return written;
  rows.fill(true);
  return DirtyRows{0, screenHeight - 1};
}

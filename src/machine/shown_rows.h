// Which rows of the framebuffer a backend shows next, the same for the window
// and the page.
#pragma once

#include "machine/graphics.h"

// Takes the rows written since the last take. When the background colour is
// no longer the shown one, every pixel of colour 0 looks different, so every
// row is to be shown; the result is then the whole screen.
DirtyRows TakeRowsToShow(int shownBkColour, DirtyRowFlags& rows);

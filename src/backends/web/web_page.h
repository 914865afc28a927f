// The page's side of the web backend: canvas, key queue, clock and storage,
// written in JavaScript (web_page.cpp) and called from the backend.
#pragma once

#include <cstdint>

extern "C" {
// Wraps the 640 x 480 RGBA picture at rgba in the canvas; false without one.
bool VexaPageOpen(std::uint8_t* rgba);
void VexaPageClose();
// Puts the rectangle of the picture from firstColumn..lastColumn across and
// firstRow..lastRow down on the canvas.
void VexaPageShow(int firstRow, int lastRow, int firstColumn, int lastColumn);
// The oldest waiting key event: its scan byte, or -1 when none waits, or 0
// when the page lost the keyboard. Its characters (at most 7) go to chars,
// ended by a count in the return value's bits 8 and up.
int VexaPageTakeKey(char* chars);
// Yields to the browser until the page's clock reaches the time, at least
// once. frame: the sleep of a Delay (kept for the page's pace figures);
// otherwise a wait pass, which also ends when a key event arrives.
void VexaPageSleepUntil(double pageMs, bool frame);
// The file of the working directory as the page's storage holds it; none
// when it holds nothing or keeps no data.
void VexaPageFetchFile(const char* name);
// The file just written into the page's storage; false when it refused.
bool VexaPageKeepFile(const char* name);
// Whether the page's storage can keep anything.
bool VexaPageKeepsFiles();
// A name the player typed has just been stored.
void VexaPageNameStored();
// Whether the program waits for a typed character (the name entry), so the
// page may show keys to type with.
void VexaPageReadingName(bool reading);
// A game of the visit is over, its name entered: the page may send it.
void VexaPageGameEnded();
// Whether the player chose Up and Down in the menu a press at a time.
bool VexaPageMenuKeyRepeat();
// Where the watched recording is, for the page's panel.
void VexaPageWatchPlace(const char* place);
// Says beside the picture that the watched recording's claims are being
// checked, and lets the browser draw it before the check holds the page.
void VexaPageChecking();
// The check's verdict beside the picture; held: every claim held.
void VexaPageVerdict(const char* text, bool held);
// The program has ended with this exit status.
void VexaPageEnded(int status);
}

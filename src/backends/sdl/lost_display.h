// The window destroyed by another program, or the connection to the display
// broken: Xlib would end the process there and then with a report of its
// own. Instead the scores are saved first, one line on standard error says
// what happened, and the program ends with status 1.
#pragma once

// Takes over Xlib's handlers when the window is on an X display; a no-op on
// any other.
void WatchForLostDisplay();

// Without X there is no Xlib to end the program behind its back: the
// window's own events tell the backend that it closed.
#include "backends/sdl/lost_display.h"

void WatchForLostDisplay() {}

// The quit flag: Ctrl+C, SIGTERM, SIGHUP and the window's close button all
// raise it to ask the program to leave the normal way; the next wait of the
// backend throws QuitRequest. The handlers that raise it for the host's
// signals are quit_handlers.h's.
#pragma once

void ClearQuitRequest();
void RequestQuit();
bool QuitRequested();

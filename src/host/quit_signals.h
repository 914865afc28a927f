// Ctrl+C, SIGTERM, SIGHUP and the window's close button all ask the program
// to leave the normal way; the next wait of the backend throws QuitRequest.
#pragma once

// Clears any earlier request and installs the SIGINT, SIGTERM and SIGHUP handlers.
void InstallQuitSignals();
// Puts back the handlers that were there before.
void RestoreQuitSignals();

void RequestQuit();
bool QuitRequested();

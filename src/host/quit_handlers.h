// The host's ways of asking the program to leave: they call RequestQuit.
#pragma once

void InstallQuitHandlers();
// Puts back what was there before.
void RestoreQuitHandlers();

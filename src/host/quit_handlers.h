// The host's ways of asking the program to leave (signals, console events):
// their handlers raise the quit flag of quit_flag.h.
#pragma once

// Installs the handlers, keeping what was there before.
void InstallQuitHandlers();
// Puts back what was there before.
void RestoreQuitHandlers();

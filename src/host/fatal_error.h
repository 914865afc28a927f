// A fatal error shown where the player sees it. A game started without a
// console would otherwise end with no window and no word.
#pragma once

#include <string>
#include <string_view>

// Shows the text (its lines in the characters the host's file names come
// in) in a message box and waits for the player to close it, when the program was started
// without a console; with a console, the text written there is enough, and
// nothing happens.
void ShowFatalError(std::string_view text);

// The box a POSIX window program shows the error in, which the host has none
// of its own for; without one, the console line is all. Windows shows its
// own box and ignores it.
using FatalErrorBox = void (*)(const std::string& text);
void UseFatalErrorBox(FatalErrorBox box);

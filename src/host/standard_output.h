// The standard output the console text goes to, as the host hands it over.
#pragma once

// Readies the standard output before the first text: bytes go out as they
// are written, line breaks included, and colour codes reach the terminal.
void PrepareStandardOutput();
// True when the standard output is a terminal that shows the colours.
bool StandardOutputShowsColour();
// True when nobody reads what the program writes to its standard streams:
// on Windows, started from Explorer or a shortcut, with no console and no
// streams handed over. Known once PrepareStandardOutput has run.
bool StartedWithoutConsole();

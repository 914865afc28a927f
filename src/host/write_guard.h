// Writes that fail come back to the program as error numbers.
#pragma once

// For a program's main, before anything is written: a broken pipe or a file
// size limit makes the failing write return EPIPE or EFBIG instead of ending
// the process by a signal, so the file failure is reported and the old
// vexa.dat stays whole; a standard stream that was closed stays closed for
// writes (EBADF) and no file opened later takes its place.
void GuardWrites();
// For the window program, once its command line is read: a standard output
// that takes no writes (closed, or open for reading only) is pointed at the
// null device, so the console's lines are left out instead of ending the
// game, as they are for a window program Windows starts without streams.
// True when it was.
bool DropUnwritableStandardOutput();

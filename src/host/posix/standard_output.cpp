// A POSIX standard output is ready as it comes: bytes are written as they
// are, and a terminal reads the colour codes itself.
#include "host/standard_output.h"

#include <unistd.h>

void PrepareStandardOutput() {}

bool StandardOutputShowsColour() {
  return isatty(STDOUT_FILENO) == 1;
}

// A POSIX program always has its standard streams, if only closed ones.
bool StartedWithoutConsole() {
  return false;
}

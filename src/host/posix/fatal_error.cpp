// A POSIX program started from a terminal shows the error there; one
// started from a menu entry has none, and the window program's box shows it.
#include "host/fatal_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

FatalErrorBox shownIn = nullptr;

// No terminal to read the console on: neither standard input nor standard
// error is one, and the process has no controlling terminal, as a menu entry
// or a file manager starts it. Started from a shell with both redirected it
// still has its terminal, and the player there reads the file.
bool StartedWithoutTerminal() {
  if (isatty(STDIN_FILENO) == 1 || isatty(STDERR_FILENO) == 1) return false;
  const int terminal = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return true;
  close(terminal);
  return false;
}

}  // namespace

void UseFatalErrorBox(FatalErrorBox box) {
  shownIn = box;
}

void ShowFatalError(std::string_view text) {
  if (shownIn != nullptr && StartedWithoutTerminal()) shownIn(std::string(text));
}

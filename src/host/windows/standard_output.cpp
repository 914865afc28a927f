// The standard output on Windows. vexa.exe is a window program, so Explorer
// opens no console for it; started from a terminal, it writes to that
// terminal's console. Binary mode keeps each line break one byte, as the
// console text and the errors are compared byte for byte.
#include "host/standard_output.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

HANDLE StandardOutputHandle() {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout)));
}

bool HasStandardStream(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool withoutConsole = false;

}  // namespace

void PrepareStandardOutput() {
  if (!HasStandardStream(STD_OUTPUT_HANDLE)) {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
      std::freopen("CONOUT$", "w", stdout);
      std::freopen("CONOUT$", "w", stderr);
    } else {
      withoutConsole = !HasStandardStream(STD_ERROR_HANDLE);
    }
  }
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  DWORD mode = 0;
  if (GetConsoleMode(StandardOutputHandle(), &mode)) {
    SetConsoleMode(StandardOutputHandle(), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
}

bool StandardOutputShowsColour() {
  DWORD mode = 0;
  return GetConsoleMode(StandardOutputHandle(), &mode) &&
         (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

bool StartedWithoutConsole() {
  return withoutConsole;
}

// Ctrl+C, Ctrl+Break and the console closing. Windows sends no SIGTERM; its
// console events come on a thread of their own.
#include "host/quit_handlers.h"

#include <windows.h>

#include "host/quit_flag.h"

namespace {

// Windows ends the program once the handler of a closing console returns:
// until then the game leaves the normal way and saves.
constexpr DWORD closingGraceMs = 4000;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      RequestQuit();
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      RequestQuit();
      Sleep(closingGraceMs);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void InstallQuitHandlers() {
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void RestoreQuitHandlers() {
  SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

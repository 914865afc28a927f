// Ctrl+C, SIGTERM and SIGHUP (the terminal gone) end the program as a quit.
#include "host/quit_handlers.h"

#include <csignal>

#include "host/quit_flag.h"

namespace {

struct sigaction previousInt {};
struct sigaction previousTerm {};
struct sigaction previousHangUp {};

void OnQuitSignal(int) {
  RequestQuit();
}

}  // namespace

void InstallQuitHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
  sigaction(SIGHUP, &action, &previousHangUp);
}

void RestoreQuitHandlers() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
  sigaction(SIGHUP, &previousHangUp, nullptr);
}

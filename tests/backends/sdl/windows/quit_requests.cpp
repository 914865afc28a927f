// Ctrl+C and Ctrl+Break, sent to this process's console: their handler runs
// on a thread of its own, so each waits until the request has arrived.
#include "quit_requests.h"

#include <windows.h>

#include <chrono>
#include <thread>

#include "host/quit_flag.h"

namespace {

// Wine sends no console events to a program run from a pipe.
bool SendConsoleEvent(DWORD event) {
  if (GetConsoleWindow() == nullptr) AllocConsole();
  if (!GenerateConsoleCtrlEvent(event, 0)) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!QuitRequested() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

std::vector<QuitRequestCase> HostQuitRequests() {
  return {{"Ctrl+C", [] { return SendConsoleEvent(CTRL_C_EVENT); }},
          {"Ctrl+Break", [] { return SendConsoleEvent(CTRL_BREAK_EVENT); }}};
}

// The quit flag: set from a signal handler, so only a lock-free atomic.
#include "platform/sdl/quit_signals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> quitRequested{false};
// The handler can interrupt the thread anywhere, so a store that took a lock could deadlock.
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction previousInt {};
struct sigaction previousTerm {};

void OnQuitSignal(int) {
  quitRequested.store(true);
}

}  // namespace

// A second call before RestoreQuitSignals would save OnQuitSignal itself as the previous action.
void InstallQuitSignals() {
  // Cleared before the handlers go in: the other way round, a signal arriving in between would be
  // lost.
  quitRequested.store(false);
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
}

void RestoreQuitSignals() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

void RequestQuit() {
  quitRequested.store(true);
}

bool QuitRequested() {
  return quitRequested.load();
}

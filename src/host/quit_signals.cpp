// The quit flag: set from a signal handler, so only a lock-free atomic.
#include "host/quit_signals.h"

#include <atomic>

#include "host/quit_handlers.h"

namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void InstallQuitSignals() {
  quitRequested.store(false);
  InstallQuitHandlers();
}

void RestoreQuitSignals() {
  RestoreQuitHandlers();
}

void RequestQuit() {
  quitRequested.store(true);
}

bool QuitRequested() {
  return quitRequested.load();
}

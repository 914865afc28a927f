// The quit flag: set from a signal handler, so only a lock-free atomic.
#include "host/quit_flag.h"

#include <atomic>

namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void ClearQuitRequest() {
  quitRequested.store(false);
}

void RequestQuit() {
  quitRequested.store(true);
}

bool QuitRequested() {
  return quitRequested.load();
}

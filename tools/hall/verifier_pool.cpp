// The verifiers' pool and its queue.
#include "tools/hall/verifier_pool.h"

bool VerifierPool::Enter() {
  std::unique_lock lock(mutex_);
  if (running_ < verifiers_) {
    ++running_;
    return true;
  }
  if (waiting_ >= queue_) return false;
  ++waiting_;
  // The condition is checked again after each wake, since a newcomer may take the freed place
  // before the woken waiter regains the mutex.
  freed_.wait(lock, [this] { return running_ < verifiers_; });
  --waiting_;
  ++running_;
  return true;
}

void VerifierPool::Leave() {
  {
    const std::lock_guard lock(mutex_);
    --running_;
  }
  freed_.notify_one();
}

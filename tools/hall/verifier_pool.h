// How many checks run at once, and how many sends may wait for one: a send
// beyond both is turned away at once rather than left waiting without end.
#pragma once

#include <condition_variable>
#include <mutex>

class VerifierPool {
 public:
  VerifierPool(int verifiers, int queue) : verifiers_(verifiers), queue_(queue) {}

  // Waits for a verifier when the queue has room; false, at once, when it
  // has none.
  bool Enter();
  void Leave();

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  const int verifiers_;
  const int queue_;
  int running_ = 0;
  int waiting_ = 0;
};

// A verifier held for one check.
class VerifierTurn {
 public:
  explicit VerifierTurn(VerifierPool& pool) : pool_(pool), entered_(pool.Enter()) {}
  ~VerifierTurn() {
    if (entered_) pool_.Leave();
  }
  VerifierTurn(const VerifierTurn&) = delete;
  VerifierTurn& operator=(const VerifierTurn&) = delete;
  bool Entered() const { return entered_; }

 private:
  VerifierPool& pool_;
  const bool entered_;
};

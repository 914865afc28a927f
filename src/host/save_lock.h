// The lock a save of the table holds from reading the stored table again to
// putting the new one in its place, so that copies saving at once take
// turns and none writes back a table without another's names.
#pragma once

#include <chrono>

// Long enough for many copies' saves in turn, each flushing to a slow
// disk; a copy holding it longer is stuck, and this save reports it.
inline constexpr std::chrono::milliseconds saveLockWait{5000};

class SaveLock {
 public:
  SaveLock() = default;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

  // Waits up to saveLockWait for the lock of target: 0, EAGAIN when another
  // save held it all that time, or the error number.
  int Take(const char* target);

 private:
  int fd = -1;
};

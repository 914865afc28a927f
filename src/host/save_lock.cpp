// Taking the save lock: tried again and again until it is free or the wait
// is over, as the hosts' locks that wait cannot be given a time limit.
#include "host/save_lock.h"

#include <cerrno>
#include <thread>

#include "host/files.h"

namespace {

constexpr std::chrono::milliseconds retryAfter{2};

}  // namespace

SaveLock::~SaveLock() {
  if (fd >= 0) ReleaseSaveLock(fd);
}

int SaveLock::Take(const char* target) {
  fd = OpenSaveLock(target);
  if (fd < 0) return errno;
  const auto deadline = std::chrono::steady_clock::now() + saveLockWait;
  for (;;) {
    const int number = TrySaveLock(fd);
    if (number == 0) return 0;
    if (number != EAGAIN || std::chrono::steady_clock::now() >= deadline) {
      ReleaseSaveLock(fd);
      fd = -1;
      return number;
    }
    std::this_thread::sleep_for(retryAfter);
  }
}

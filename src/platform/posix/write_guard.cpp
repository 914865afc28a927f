// Broken pipes, size limits and closed standard streams as write errors.
#include "platform/write_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// Holds a closed standard stream's number with /dev/null opened for reading
// only: writes to it still fail with EBADF, as on the closed stream, but the
// next open cannot take the number and receive the console's text.
void HoldClosedStream(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
  const int held = ::open("/dev/null", O_RDONLY);
  if (held >= 0 && held != fd) {
    ::dup2(held, fd);
    ::close(held);
  }
}

}  // namespace

void GuardWrites() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) HoldClosedStream(fd);
}

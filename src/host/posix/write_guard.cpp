// Broken pipes, size limits and closed standard streams as write errors.
#include "host/write_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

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

bool DropUnwritableStandardOutput() {
  const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (flags != -1 && (flags & O_ACCMODE) != O_RDONLY) return false;
  const int sink = ::open("/dev/null", O_WRONLY);
  if (sink < 0) return false;
  if (sink != STDOUT_FILENO) {
    ::dup2(sink, STDOUT_FILENO);
    ::close(sink);
  }
  std::clearerr(stdout);
  return true;
}

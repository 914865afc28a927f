// Process numbers on a POSIX host.
#include "host/processes.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

long OwnProcessId() {
  return static_cast<long>(::getpid());
}

bool ProcessEnded(long id) {
  return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

// Standard streams on Windows. Windows raises no SIGPIPE or SIGXFSZ: a write
// that fails returns its error as it is. A window program started from
// Explorer has no standard streams at all; its console text has nowhere to
// go and is dropped there, and no file opened later takes their numbers.
#include "host/write_guard.h"

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>

namespace {

void HoldMissingStream(int fd, int flags) {
  // -2: the number is there but no stream stands behind it.
  const intptr_t handle = _get_osfhandle(fd);
  if (handle != -1 && handle != -2) return;
  const int held = _open("NUL", flags | _O_BINARY);
  if (held >= 0 && held != fd) {
    _dup2(held, fd);
    _close(held);
  }
}

// The C library's stream of a program started without streams stands on no
// number at all (-2), so every write to it would fail with EBADF, and
// freopen refuses such a stream: it is put on its number, held by the null
// device now. msvcrt's FILE shows the number as a field.
void HoldMissingFile(std::FILE* stream, int fd) {
  if (_fileno(stream) < 0 && _get_osfhandle(fd) >= 0) stream->_file = fd;
}

}  // namespace

void GuardWrites() {
  HoldMissingStream(0, _O_RDONLY);
  HoldMissingStream(1, _O_WRONLY);
  HoldMissingStream(2, _O_WRONLY);
  HoldMissingFile(stdin, 0);
  HoldMissingFile(stdout, 1);
  HoldMissingFile(stderr, 2);
}

// A missing standard output already leads to NUL.
bool DropUnwritableStandardOutput() {
  return false;
}

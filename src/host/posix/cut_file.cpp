// Cutting a file back on a POSIX host.
#include "host/cut_file.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

int CutFile(std::FILE* file, std::int64_t length) {
  return ::ftruncate(::fileno(file), static_cast<off_t>(length)) == 0 ? 0 : errno;
}

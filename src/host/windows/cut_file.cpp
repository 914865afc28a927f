// Cutting a file back on Windows.
#include "host/cut_file.h"

#include <io.h>

int CutFile(std::FILE* file, std::int64_t length) {
  return ::_chsize_s(::_fileno(file), length);
}

// Small files read with limits.
#include "options/small_file.h"

#include "host/files.h"

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
  const int fd = OpenWithoutWaiting(path.c_str());
  if (fd < 0) return std::nullopt;
  // One byte past the limit tells a file too long from one just long enough.
  std::string text(limit + 1, '\0');
  std::size_t got = 0;
  bool whole = RegularFileError(fd) == 0;
  while (whole && got < text.size()) {
    const long moved = ReadFromFile(fd, reinterpret_cast<unsigned char*>(text.data()) + got,
                                    static_cast<int>(text.size() - got));
    if (moved == 0) break;
    if (moved < 0) whole = false;
    if (moved > 0) got += static_cast<std::size_t>(moved);
  }
  CloseFile(fd);
  if (!whole || got > limit) return std::nullopt;
  text.resize(got);
  return text;
}

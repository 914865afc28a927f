// Small files read with limits.
#include "options/small_file.h"

#include <cerrno>

#include "host/files.h"

// Reads a file in blocks of 64 KiB, after its kind has been checked, so that a refused kind is
// never read from. The overload taking a path opens the file, hands the descriptor to this one,
// closes it and turns every fault into no value.
SmallFileFault ReadSmallFile(int fd, std::size_t limit, std::string& text) {
  const int kind = RegularFileError(fd);
  if (kind == EISDIR) return SmallFileFault::directory;
  if (kind == EINVAL) return SmallFileFault::notRegularFile;
  if (kind != 0) return SmallFileFault::unreadable;
  unsigned char block[1 << 16];
  for (;;) {
    const long got = ReadFromFile(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SmallFileFault::unreadable;
    if (got == 0) return SmallFileFault::none;
    text.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(got));
    // Tested after each block, so a file that grows while being read still stops at most one block
    // past the limit.
    if (text.size() > limit) return SmallFileFault::tooLarge;
  }
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
  const int fd = OpenWithoutWaiting(path.c_str());
  if (fd < 0) return std::nullopt;
  std::string text;
  const SmallFileFault fault = ReadSmallFile(fd, limit, text);
  // Closed before the fault is looked at, so a refused file does not keep its descriptor.
  CloseFile(fd);
  if (fault != SmallFileFault::none) return std::nullopt;
  return text;
}

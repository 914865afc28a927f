// The high-score file's operations on a POSIX host.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/save_temporary.h"
#include "platform/temporary_names.h"

namespace {

// The new name on disk as well; the file itself is already whole, so a
// directory that cannot be flushed costs nothing.
void SyncDirectory(const char* target) {
  const int directory = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
}

}  // namespace

// O_NONBLOCK lets the open of a FIFO with no writer return at once, and O_NOCTTY keeps a terminal
// from becoming the controlling one. RegularFileError takes O_NONBLOCK off again.
int OpenWithoutWaiting(const char* name) {
  return ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int RegularFileError(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
  return 0;
}

int CreateNewFile(const char* name) {
  return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

int WritableFolderError(const char* path) {
  struct stat info {};
  if (::stat(path, &info) != 0) return errno;
  if (!S_ISDIR(info.st_mode)) return ENOTDIR;
  return ::access(path, W_OK | X_OK) == 0 ? 0 : errno;
}

long ReadFromFile(int fd, unsigned char* bytes, int count) {
  return ::read(fd, bytes, static_cast<size_t>(count));
}

long WriteToFile(int fd, const unsigned char* bytes, int count) {
  return ::write(fd, bytes, static_cast<size_t>(count));
}

int FlushFile(int fd) {
  // EINVAL and ENOTSUP mean the descriptor has no support for syncing, so they count as success.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
  return 0;
}

int CloseFile(int fd) {
  return ::close(fd);
}

int BeginReplacement(const char* target, Replacement& replacement) {
  RemoveDeadTemporaries(target);
  struct stat old {};
  const bool exists = ::stat(target, &old) == 0;
  // The rename in FinishReplacement needs write permission on the folder only, so without this
  // check a read-only target would be replaced.
  if (exists && ::access(target, W_OK) != 0) return errno;
  if (!CreateSaveTemporary(target, replacement)) return errno;
  // The new file takes the old one's permission bits: a st_mode of 0100640 gives 0640.
  if (exists && S_ISREG(old.st_mode)) ::fchmod(replacement.fd, old.st_mode & 07777);
  return 0;
}

// written is 0 or the errno value of an earlier failure. The first failure is the one returned,
// and the descriptor is closed either way.
int FinishReplacement(const char* target, Replacement& replacement, int written) {
  int number = written;
  if (number == 0) number = NameSaveTemporary(target, replacement);
  if (::close(replacement.fd) != 0 && number == 0) number = errno;
  replacement.fd = -1;
  // The close comes before the rename, so an error it reports leaves the old target in place.
  if (number == 0 && ::rename(replacement.name.c_str(), target) != 0) number = errno;
  if (number != 0) {
    if (!replacement.name.empty()) ::unlink(replacement.name.c_str());
    return number;
  }
  SyncDirectory(target);
  return 0;
}

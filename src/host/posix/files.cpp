// The high-score file's operations on a POSIX host.
#include "host/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

#include "host/posix/save_temporary.h"
#include "host/temporary_names.h"

namespace {

// As many links as the kernel follows in one path.
constexpr int linkHops = 40;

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
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
  return 0;
}

int CloseFile(int fd) {
  return ::close(fd);
}

// A relative link leads from the directory it is in; the kernel resolves
// what is left of the path, so nothing is tidied here.
int SavedFile(const char* target, std::string& file) {
  file = target;
  for (int hop = 0; hop < linkHops; ++hop) {
    struct stat info {};
    // Not there (a link to nothing leads here) or no link: the save's own.
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    char leads[4096];
    const ssize_t length = ::readlink(file.c_str(), leads, sizeof leads);
    if (length < 0) return errno;
    if (length == static_cast<ssize_t>(sizeof leads)) return ENAMETOOLONG;
    const std::string next(leads, static_cast<std::size_t>(length));
    file = next.starts_with('/') ? next : DirectoryOf(file) + "/" + next;
  }
  return ELOOP;
}

// flock, not fcntl: two opens of the file exclude each other even in one
// process. Someone else's lock file that this player may only read still
// locks; a network file system's may need it open for writing.
int OpenSaveLock(const char* target) {
  const std::string name = LockName(target);
  constexpr int flags = O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(name.c_str(), O_RDWR | flags, 0666);
  if (fd < 0 && errno == EACCES) fd = ::open(name.c_str(), O_RDONLY | flags, 0666);
  if (fd < 0) return -1;
  // A FIFO or a device of that name is no file to lock.
  struct stat info {};
  const int number = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
  if (number == 0) return fd;
  ::close(fd);
  errno = number;
  return -1;
}

int TrySaveLock(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return EAGAIN;
    if (errno != EINTR) return errno;
  }
  return 0;
}

void ReleaseSaveLock(int fd) {
  ::close(fd);
}

int BeginReplacement(const char* target, Replacement& replacement) {
  RemoveDeadTemporaries(target);
  struct stat old {};
  const bool exists = ::stat(target, &old) == 0;
  if (exists && ::access(target, W_OK) != 0) return errno;
  if (!CreateSaveTemporary(target, replacement)) return errno;
  if (exists && S_ISREG(old.st_mode)) ::fchmod(replacement.fd, old.st_mode & 07777);
  return 0;
}

int FinishReplacement(const char* target, Replacement& replacement, int written) {
  int number = written;
  if (number == 0) number = NameSaveTemporary(target, replacement);
  if (::close(replacement.fd) != 0 && number == 0) number = errno;
  replacement.fd = -1;
  if (number == 0 && ::rename(replacement.name.c_str(), target) != 0) number = errno;
  if (number != 0) {
    if (!replacement.name.empty()) ::unlink(replacement.name.c_str());
    return number;
  }
  SyncDirectory(target);
  return 0;
}

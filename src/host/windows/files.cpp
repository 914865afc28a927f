// The high-score file's operations on Windows: binary mode throughout, no
// handle inherited by other programs, and the replacement by MoveFileExA,
// which, unlike rename, takes the place of an existing file.
#include "host/files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>

#include "host/processes.h"
#include "host/temporary_names.h"
#include "host/windows/errno_of.h"

namespace {

constexpr int createFlags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT;

bool IsDirectory(const char* name) {
  const DWORD attributes = GetFileAttributesA(name);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// What saves that crashed left behind: Windows has no unnamed files, so a
// run that dies while saving leaves its temporary, and the next save
// removes it once its process has ended.
void RemoveDeadTemporaries(const char* target) {
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA((std::string(target) + ".tmp-*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const std::string folder = DirectoryOf(target);
  const std::string name = NameOf(target);
  do {
    const long owner = TemporaryOwner(found.cFileName, name.c_str());
    if (owner > 0 && ProcessEnded(owner)) {
      _unlink((folder + "/" + found.cFileName).c_str());
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// A leftover of an earlier run that had the same process number is not ours
// to touch: the next name is taken instead.
int CreateTemporary(const char* target, std::string& name) {
  for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
    name = TemporaryName(target, OwnProcessId(), attempt);
    const int fd = CreateNewFile(name.c_str());
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

// Through CreateFileA, as _open refuses directories: a directory opens as it
// does on a POSIX host, and what it is tells RegularFileError. The handle is
// not inherited by other programs.
int OpenWithoutWaiting(const char* name) {
  const HANDLE handle =
      CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    ErrnoOfLastError();
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) CloseHandle(handle);
  return fd;
}

int RegularFileError(int fd) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return ErrnoOfLastError();
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EISDIR;
  return GetFileType(handle) == FILE_TYPE_DISK ? 0 : EINVAL;
}

int CreateNewFile(const char* name) {
  return _open(name, createFlags, _S_IREAD | _S_IWRITE);
}

// A folder's read-only attribute keeps nothing out on Windows.
int WritableFolderError(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return ErrnoOfLastError();
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ENOTDIR;
}

long ReadFromFile(int fd, unsigned char* bytes, int count) {
  return _read(fd, bytes, static_cast<unsigned>(count));
}

long WriteToFile(int fd, const unsigned char* bytes, int count) {
  return _write(fd, bytes, static_cast<unsigned>(count));
}

int FlushFile(int fd) {
  return _commit(fd) == 0 ? 0 : errno;
}

int CloseFile(int fd) {
  return _close(fd);
}

// Links are replaced, as MoveFileExA does with them.
int SavedFile(const char* target, std::string& file) {
  file = target;
  return 0;
}

int OpenSaveLock(const char* target) {
  const HANDLE handle = CreateFileA(LockName(target).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    ErrnoOfLastError();
    return -1;
  }
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    errno = EINVAL;
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) CloseHandle(handle);
  return fd;
}

// The lock's one byte lies past the end of the empty file, where nothing
// is ever read or written.
int TrySaveLock(int fd) {
  OVERLAPPED whole{};
  if (LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(fd)),
                 LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
    return 0;
  }
  if (GetLastError() == ERROR_LOCK_VIOLATION) return EAGAIN;
  return ErrnoOfLastError();
}

// Let go before the close, which frees a lock only when the system gets to it.
void ReleaseSaveLock(int fd) {
  OVERLAPPED whole{};
  UnlockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), 0, 1, 0, &whole);
  _close(fd);
}

// Windows files have no permission bits to pass on, only the read-only
// attribute, which refuses the save.
int BeginReplacement(const char* target, Replacement& replacement) {
  RemoveDeadTemporaries(target);
  if (_access(target, 0) == 0 && _access(target, 2) != 0) return errno;
  replacement.fd = CreateTemporary(target, replacement.name);
  return replacement.fd >= 0 ? 0 : errno;
}

int FinishReplacement(const char* target, Replacement& replacement, int written) {
  int number = written;
  if (_close(replacement.fd) != 0 && number == 0) number = errno;
  replacement.fd = -1;
  if (number == 0 && IsDirectory(target)) number = EISDIR;
  if (number == 0 && !MoveFileExA(replacement.name.c_str(), target,
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    number = ErrnoOfLastError();
  }
  if (number != 0) _unlink(replacement.name.c_str());
  return number;
}

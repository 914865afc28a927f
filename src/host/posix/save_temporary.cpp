// Temporaries of the safe save: unnamed where possible, named otherwise, and
// what crashed runs left swept away by the next save.
#include "host/posix/save_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "host/processes.h"
#include "host/temporary_names.h"

namespace {

// Tries TARGET.tmp-PID-0, -1, ... until make does not fail for a name in
// use. A leftover of an earlier run that had the same process number is not
// ours to touch: the next name is taken instead.
template <typename Make>
int WithFreeName(const char* target, std::string& name, Make make) {
  for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
    name = TemporaryName(target, OwnProcessId(), attempt);
    const int result = make(name.c_str());
    if (result >= 0 || errno != EEXIST) return result;
  }
  return -1;
}

// Where the running process reaches one of its open files by a name.
std::string DescriptorPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// The file systems and kernels that have no unnamed files say so in one of
// these ways; any other failure is the save's own.
bool LacksUnnamedFiles(int number) {
  return number == EOPNOTSUPP || number == EISDIR || number == EINVAL;
}

}  // namespace

bool CreateSaveTemporary(const char* target, Replacement& temporary) {
  temporary.name.clear();
  temporary.fd = ::open(DirectoryOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  // An unnamed file is only of use when it can be given a name at the end.
  if (temporary.fd >= 0 && ::access(DescriptorPath(temporary.fd).c_str(), F_OK) == 0) return true;
  if (temporary.fd >= 0) {
    ::close(temporary.fd);
  } else if (!LacksUnnamedFiles(errno)) {
    return false;
  }
  temporary.fd = WithFreeName(target, temporary.name, CreateNewFile);
  return temporary.fd >= 0;
}

int NameSaveTemporary(const char* target, Replacement& temporary) {
  if (!temporary.name.empty()) return 0;
  const std::string path = DescriptorPath(temporary.fd);
  const int linked = WithFreeName(target, temporary.name, [&path](const char* name) {
    return ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
  });
  if (linked == 0) return 0;
  const int number = errno;
  temporary.name.clear();
  return number;
}

void RemoveDeadTemporaries(const char* target) {
  const std::string folder = DirectoryOf(target);
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return;  // nothing to sweep; the save says what is wrong
  const std::string name = NameOf(target);
  while (const dirent* item = ::readdir(directory)) {
    const long owner = TemporaryOwner(item->d_name, name.c_str());
    if (owner > 0 && ProcessEnded(owner)) {
      ::unlink((folder + "/" + item->d_name).c_str());
    }
  }
  ::closedir(directory);
}

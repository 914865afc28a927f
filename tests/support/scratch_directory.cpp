// A test's own working directory.
#include "support/scratch_directory.h"

#include <stdexcept>

#include "support/host.h"

// Moves the process into a new directory and back again. The old path is saved before the move;
// the destructor returns there before it removes the directory. An empty name throws before
// anything has changed.
ScratchDirectory::ScratchDirectory()
    : previous(std::filesystem::current_path()), directory(MakeTemporaryDirectory("vexa-test")) {
  if (directory.empty()) throw std::runtime_error("no scratch directory");
  std::filesystem::current_path(directory);
}

ScratchDirectory::~ScratchDirectory() {
  std::filesystem::current_path(previous);
  std::filesystem::permissions(directory, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  std::filesystem::remove_all(directory);
}

std::string InOwnTemporaryDirectory(const std::string& name) {
  struct OwnDirectory {
    std::filesystem::path path = MakeTemporaryDirectory("vexa-own");
    ~OwnDirectory() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  // Made on the first call and shared by later ones until the process exits normally.
  static const OwnDirectory directory;
  return (directory.path / name).string();
}

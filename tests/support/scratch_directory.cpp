// A test's own working directory.
#include "support/scratch_directory.h"

#include <stdexcept>

#include "support/host.h"

// Moves the whole process into a new directory for as long as the object lives.
ScratchDirectory::ScratchDirectory()
    : previous(std::filesystem::current_path()), directory(MakeTemporaryDirectory("vexa-test")) {
  // Thrown before the move, so the working directory is unchanged.
  if (directory.empty()) throw std::runtime_error("no scratch directory");
  std::filesystem::current_path(directory);
}

ScratchDirectory::~ScratchDirectory() {
  // Goes back first, so the process is not inside the directory being removed.
  std::filesystem::current_path(previous);
  std::filesystem::permissions(directory, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  std::filesystem::remove_all(directory);
}

// A fresh empty directory made the working directory for one test, and
// removed (write permission given back first) when the test is over.
#pragma once

#include <filesystem>
#include <string>

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return directory; }

 private:
  std::filesystem::path previous;
  std::filesystem::path directory;
};

// A file NAME in a directory of this process's own, removed when it ends:
// another build's tests may write files of the same names at the same time.
std::string InOwnTemporaryDirectory(const std::string& name);

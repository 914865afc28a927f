// A fresh empty directory made the working directory for one test, and
// removed (write permission given back first) when the test is over.
#pragma once

#include <filesystem>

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

// The storage in use.
#include "machine/stored_files.h"

namespace {
// Keeps a pointer to the storage in use without owning it, so a storage set here must outlive its
// use.
StoredFiles directoryStorage;
StoredFiles* activeStoredFiles = &directoryStorage;
}  // namespace

void UseStoredFiles(StoredFiles& files) {
  activeStoredFiles = &files;
}

StoredFiles& ActiveStoredFiles() {
  return *activeStoredFiles;
}

StoredFiles& DirectoryStorage() {
  return directoryStorage;
}

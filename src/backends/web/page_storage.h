// The browser's storage behind the page's working directory: vexa.dat is
// copied there after a write and back before a read again.
#pragma once

#include "machine/stored_files.h"

class PageStorage : public StoredFiles {
 public:
  void FetchStoredFile(const char* name) override;
  bool KeepFile(const char* name) override;
  bool KeepsFiles() override;
  void ScoreTaken() override;
};

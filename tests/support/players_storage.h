// The player's storage, as a page's would be: a run that fetched, kept or
// told it anything would put another table in the player's place.
#pragma once

#include "machine/stored_files.h"

struct PlayersStorage : StoredFiles {
  int calls = 0;
  void FetchStoredFile(const char*) override { ++calls; }
  bool KeepFile(const char*) override {
    ++calls;
    return true;
  }
  bool KeepsFiles() override {
    ++calls;
    return true;
  }
  void ScoreTaken() override { ++calls; }
};

// The storage behind the files of the working directory. A window's
// directory is its own storage; a page copies vexa.dat to the browser's,
// which may refuse it (blocked, full) or hold a newer one from another tab.
#pragma once

class StoredFiles {
 public:
  virtual ~StoredFiles() = default;

  // Before a file is read again: the stored one in its place (none when
  // nothing is stored).
  virtual void FetchStoredFile(const char* /*name*/) {}
  // After a file is written: takes it into the storage; false when refused.
  virtual bool KeepFile(const char* /*name*/) { return true; }
  // Whether the storage can keep anything at all.
  virtual bool KeepsFiles() { return true; }
  // A name and score entered the high-score table: a storage whose program
  // may vanish without its shutdown stores it at once.
  virtual void ScoreTaken() {}
};

// The storage in use: the working directory's own until a program's main
// sets another.
void UseStoredFiles(StoredFiles& files);
StoredFiles& ActiveStoredFiles();
// The working directory as its own storage: nothing to fetch, all kept.
StoredFiles& DirectoryStorage();

// The host's file operations the high-score file is read and saved with.
// Failures come back as errno numbers, the same on every host.
#pragma once

#include <string>

// Opens name for reading so that nothing there can make the program wait (a
// FIFO without a writer, a terminal): the descriptor, or -1 with errno set.
int OpenWithoutWaiting(const char* name);
// 0 when fd is a regular file, read from now on in blocking mode; else the
// error number: EISDIR for a directory, EINVAL for any other kind, an object
// unsuitable for reading even if it would hand out bytes.
int RegularFileError(int fd);
// Creates name for writing where nothing of that name is, not even a link:
// the descriptor, or -1 with errno set (EEXIST for a name already taken).
int CreateNewFile(const char* name);
// 0 when files can be made in the folder path; else the error number:
// ENOTDIR for a name that is no folder, EACCES or EROFS for one that keeps
// them out.
int WritableFolderError(const char* path);
// Moves up to count bytes: the number moved, 0 at the end of the file, or -1
// with errno set.
long ReadFromFile(int fd, unsigned char* bytes, int count);
long WriteToFile(int fd, const unsigned char* bytes, int count);
// Flushes what was written to the disk: 0 or the error number. A file
// system that cannot flush on request still has the bytes.
int FlushFile(int fd);
// 0, or -1 with errno set.
int CloseFile(int fd);

// The file a save of target puts the table in. On a POSIX host that is
// where target's symbolic links lead, even a file not there yet, so that a
// linked table gets the names and the link stays; elsewhere target itself.
// 0, or the error number (ELOOP for links that lead on without end).
int SavedFile(const char* target, std::string& file);

// One save of a table at a time, across processes: the lock is held on
// TARGET.lock, a file beside the table that the save's rename never
// replaces. It stays there once made: removing it would let one copy lock
// the removed file while another locks a new one. A file rather than the
// directory, as a network file system locks a directory opened for reading
// nowhere, and Windows locks files only.
// Opens the lock file of target, made when missing: the descriptor, or -1
// with errno set.
int OpenSaveLock(const char* target);
// Takes the lock without waiting: 0, EAGAIN while another save holds it, or
// the error number.
int TrySaveLock(int fd);
// Lets the lock go and closes the file.
void ReleaseSaveLock(int fd);

// A new file written beside the old one and put in its place once whole, so
// that a failure or a crash at any point leaves the old file as it was.
struct Replacement {
  int fd = -1;
  std::string name;  // empty while the file has no name
};
// Removes what crashed saves of target left behind and creates the new
// file: 0, or the error number with nothing created. An existing file the
// player may not write is refused, as it would be if it were written in
// place; one that may be written passes its permissions on.
int BeginReplacement(const char* target, Replacement& replacement);
// Closes the new file and, when written is 0 (its records written and
// flushed), puts it in place of target: 0, or the first error number, with
// no new file left behind.
int FinishReplacement(const char* target, Replacement& replacement, int written);

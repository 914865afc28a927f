// The file "vexa.dat": 30 records of 13 bytes, read at start-up and written at the end.
#include "scores/highscore_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "scores/highscores.h"

namespace {

constexpr const char* fileName = "vexa.dat";
constexpr int recordSize = sizeof(HighScoreEntry);
constexpr int shortReadError = 100;
constexpr int shortWriteError = 101;

// The report of a file failure; the program ends with its number.
[[noreturn]] void RunTimeError(int number, const char* place) {
  WriteLine("Runtime error " + std::to_string(number) + " at " + place + ".");
  EndProgram(number);
}

// Reads or writes one whole record, going on after interruptions and
// partial transfers. Returns the bytes moved, fewer than a record when the
// file ended or failed part way (a short read or write), or -1 with errno set
// when nothing could be moved.
template <typename Transfer, typename Byte>
int TransferRecord(Transfer transfer, int fd, Byte* bytes) {
  int done = 0;
  while (done < recordSize) {
    const ssize_t moved = transfer(fd, bytes + done, recordSize - done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved < 0) return done > 0 ? done : -1;
    if (moved == 0) break;
    done += static_cast<int>(moved);
  }
  return done;
}

// Every record in the file order: difficulty 1 ranks 1..10, then 2, then 3.
template <typename Visit>
void ForEachRecord(Visit visit) {
  for (int difficulty = 1; difficulty <= difficultyCount; ++difficulty) {
    for (int rank = 1; rank <= rankCount; ++rank) visit(highScores.entries[difficulty][rank]);
  }
}

void ReadRecords(int fd) {
  constexpr const char* place = "LoadHighScores";
  ForEachRecord([fd](HighScoreEntry& entry) {
    const int got = TransferRecord(::read, fd, reinterpret_cast<unsigned char*>(&entry));
    if (got == recordSize) {
      // A length above the longest name is read as the name's first characters.
      if (entry.nameLength > longestName) entry.nameLength = static_cast<std::uint8_t>(longestName);
      return;
    }
    const int number = got < 0 ? errno : shortReadError;
    ::close(fd);
    RunTimeError(number, place);
  });
  if (::close(fd) != 0) RunTimeError(errno, place);
}

// Creates the temporary file the save writes before it takes the place of
// vexa.dat. One left behind by an earlier run that had the same process
// number is not ours to touch: the next name is taken instead.
int CreateTemporary(std::string& name) {
  constexpr int attempts = 100;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    name = std::string(fileName) + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(attempt);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes the records to the temporary file and puts it in place of vexa.dat;
// returns 0, or the error number with the temporary file removed.
int ReplaceFile() {
  // A vexa.dat the player may not write stays as it is, as it would if it
  // were written in place; one that may be written keeps its permissions.
  struct stat old {};
  const bool exists = ::stat(fileName, &old) == 0;
  if (exists && ::access(fileName, W_OK) != 0) return errno;
  std::string temporary;
  const int fd = CreateTemporary(temporary);
  if (fd < 0) return errno;
  if (exists && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  int number = 0;
  ForEachRecord([fd, &number](HighScoreEntry& entry) {
    if (number != 0) return;
    const int put = TransferRecord(::write, fd, reinterpret_cast<const unsigned char*>(&entry));
    if (put != recordSize) number = put < 0 ? errno : shortWriteError;
  });
  // A file system that cannot flush on request still has the bytes.
  if (number == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) number = errno;
  if (::close(fd) != 0 && number == 0) number = errno;
  if (number == 0 && ::rename(temporary.c_str(), fileName) != 0) number = errno;
  if (number != 0) {
    ::unlink(temporary.c_str());
    return number;
  }
  // The new name on disk as well; the file itself is already whole, so a
  // directory that cannot be flushed costs nothing.
  const int directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return 0;
}

}  // namespace

bool HighScoreFileExists(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

void CreateDefaultHighScores() {
  ForEachRecord([](HighScoreEntry& entry) {
    entry.SetName("pruk");
    entry.SetScore(0);
  });
  SaveHighScores();
}

void LoadHighScores() {
  if (!HighScoreFileExists(fileName)) {
    const bool told =
        Write("subor ") && Write(fileName) && WriteLine(" neexistuje, vytvaram novy....");
    if (!told) RunTimeError(errno, "LoadHighScores");
    CreateDefaultHighScores();
    return;
  }
  const int fd = ::open(fileName, O_RDONLY | O_CLOEXEC);
  if (fd < 0) RunTimeError(errno, "LoadHighScores");
  ReadRecords(fd);
}

// Never written in place: a failed save must leave the player's scores whole.
void SaveHighScores() {
  const int number = ReplaceFile();
  if (number != 0) RunTimeError(number, "SaveHighScores");
  if (!Write("subor vytvoreny....")) RunTimeError(errno, "SaveHighScores");
}

int SaveHighScoresQuietly() {
  return ReplaceFile();
}

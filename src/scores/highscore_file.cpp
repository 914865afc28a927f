// The file "vexa.dat": 30 records of 13 bytes, read at start-up and written at the end.
#include "scores/highscore_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/screen_texts.h"
#include "host/fatal_error.h"
#include "host/files.h"
#include "host/save_lock.h"
#include "machine/backend.h"
#include "machine/console.h"
#include "machine/stored_files.h"
#include "scores/highscores.h"
#include "scores/table_merge.h"

namespace {

constexpr const char* fileName = highScoreFileName;
constexpr int recordSize = sizeof(HighScoreEntry);
constexpr int shortReadError = 100;
constexpr int shortWriteError = 101;

std::string directory;  // where vexa.dat is kept; empty: the current directory

// vexa.dat in that directory.
std::string StoredPath() {
  return directory.empty() ? fileName : directory + "/" + fileName;
}

// What a player who sees the failure in a message box can do about it.
const char* Remedy(std::string_view place) {
  if (place == "SaveHighScores") {
    return "The scores cannot be saved to that file. Let the player write to it and to its "
           "folder, or start VEXA with --user-data (as its menu entry and Start menu shortcut do) "
           "to keep them in the player's own data folder.";
  }
  return "The high-score file cannot be read. Put back a good copy, or move it away and "
         "VEXA starts a new table.";
}

// vexa.dat's whole path, for a player who never chose a folder.
std::string FullPath() {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(StoredPath(), error);
  if (error) full = StoredPath();
  return full.make_preferred().string();
}

// The report of a file failure; the program ends with its number.
[[noreturn]] void RunTimeError(int number, const char* place) {
  const std::string report = "Runtime error " + std::to_string(number) + " at " + place + ".";
  WriteLine(report);
  ShowFatalError(report + "\n\n" + FullPath() + "\n\n" + Remedy(place));
  EndProgram(number);
}

// Reads or writes one whole record, going on after interruptions and
// partial transfers. Returns the bytes moved, fewer than a record when the
// file ended (a short read or write), or -1 with errno set when the system
// refused a transfer, also part way through the record: a size limit met
// inside a record is that limit's error, not a short write.
template <typename Transfer, typename Byte>
int TransferRecord(Transfer transfer, int fd, Byte* bytes) {
  int done = 0;
  while (done < recordSize) {
    const long moved = transfer(fd, bytes + done, recordSize - done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved < 0) return -1;
    if (moved == 0) break;
    done += static_cast<int>(moved);
  }
  return done;
}

// Every record of a table in the file order: difficulty 1 ranks 1..10, then
// 2, then 3.
template <typename Visit>
void ForEachRecord(HighScoreTable& table, Visit visit) {
  for (int difficulty = 1; difficulty <= difficultyCount; ++difficulty) {
    for (int rank = 1; rank <= rankCount; ++rank) visit(table.entries[difficulty][rank]);
  }
}

// Nothing of that name: none at all, or a link that leads nowhere.
bool NoSuchFile(int number) {
  return number == ENOENT || number == ENOTDIR;
}

// vexa.dat opened for reading as a regular file in blocking mode: the
// descriptor, or -1 when there is no such file. Anything else that cannot
// be opened, or is not a regular file, ends the program reported at place.
int OpenStoredFile(const char* place) {
  const int fd = OpenWithoutWaiting(StoredPath().c_str());
  if (fd < 0 && NoSuchFile(errno)) return -1;
  if (fd < 0) RunTimeError(errno, place);
  // Only a regular file holds records.
  const int number = RegularFileError(fd);
  if (number != 0) {
    CloseFile(fd);
    RunTimeError(number, place);
  }
  return fd;
}

// Reads the records into the table and closes the file; returns 0, or the
// error number of the first failure.
// A length above the longest name is read as the name's first characters.
void KeepNameLength(HighScoreEntry& entry) {
  if (entry.nameLength > longestName) entry.nameLength = static_cast<std::uint8_t>(longestName);
}

int ReadRecords(int fd, HighScoreTable& table) {
  int number = 0;
  ForEachRecord(table, [fd, &number](HighScoreEntry& entry) {
    if (number != 0) return;
    const int got = TransferRecord(ReadFromFile, fd, reinterpret_cast<unsigned char*>(&entry));
    if (got != recordSize) {
      number = got < 0 ? errno : shortReadError;
      return;
    }
    KeepNameLength(entry);
  });
  if (CloseFile(fd) != 0 && number == 0) number = errno;
  return number;
}

// The table as it is stored now, for a save to merge with: false when none
// is there, or it is no whole regular file. Never waits on a special file.
bool ReadStoredTable(HighScoreTable& table) {
  ActiveStoredFiles().FetchStoredFile(fileName);
  const int fd = OpenWithoutWaiting(StoredPath().c_str());
  if (fd < 0) return false;
  if (RegularFileError(fd) != 0) {
    CloseFile(fd);
    return false;
  }
  return ReadRecords(fd, table) == 0;
}

// Writes the table's records and flushes them to disk: 0, or the error number.
int WriteRecords(int fd) {
  int number = 0;
  ForEachRecord(highScores, [fd, &number](HighScoreEntry& entry) {
    if (number != 0) return;
    const int put = TransferRecord(WriteToFile, fd, reinterpret_cast<const unsigned char*>(&entry));
    if (put != recordSize) number = put < 0 ? errno : shortWriteError;
  });
  return number == 0 ? FlushFile(fd) : number;
}

// Writes the records to a new file and puts it in place of saved, the file
// vexa.dat is or leads to; returns 0, or the error number with the old file
// left whole.
int ReplaceFile(const std::string& saved) {
  Replacement replacement;
  const int number = BeginReplacement(saved.c_str(), replacement);
  if (number != 0) return number;
  return FinishReplacement(saved.c_str(), replacement, WriteRecords(replacement.fd));
}

// Writes the table with what another copy stored meanwhile put in; returns
// 0, or the error number. kept: the storage holds the table now. No other
// copy saves between the read and the replacement: the lock is on the file
// the links lead to, so copies reaching one table by different links take
// turns too.
int StoreTable(bool& kept) {
  std::string saved;
  int number = SavedFile(StoredPath().c_str(), saved);
  SaveLock lock;
  if (number == 0) number = lock.Take(saved.c_str());
  if (number != 0) return number;
  FollowStoredHighScores();
  number = ReplaceFile(saved);
  kept = number == 0 && ActiveStoredFiles().KeepFile(fileName);
  if (number == 0) TableWritten(kept);
  return number;
}

}  // namespace

// Answers "no" only when there is no such file: whatever else is there and
// cannot be opened and closed again is not the player's missing table but a
// file failure of the load, so it is never replaced by the defaults.
bool HighScoreFileExists(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  const int fd = OpenWithoutWaiting(name);
  if (fd < 0 && NoSuchFile(errno)) return false;
  if (fd < 0 || CloseFile(fd) != 0) RunTimeError(errno, "LoadHighScores");
  return true;
}

void CreateDefaultHighScores() {
  ForEachRecord(highScores, [](HighScoreEntry& entry) {
    entry.SetName(fillerName);
    entry.SetScore(0);
  });
  SaveHighScores();
}

void SetHighScoreDirectory(std::string folder) {
  directory = std::move(folder);
}

std::string HighScoreFilePath() {
  return StoredPath();
}

bool LoadHighScores() {
  constexpr const char* place = "LoadHighScores";
  if (!HighScoreFileExists(StoredPath().c_str())) {
    // Where nothing is kept the console claims no file.
    const bool told =
        !ActiveStoredFiles().KeepsFiles() || (Write(Texts().fileMissingBefore) && Write(fileName) &&
                                              WriteLine(Texts().fileMissingAfter));
    if (!told) RunTimeError(errno, place);
    CreateDefaultHighScores();
    return false;
  }
  const int fd = OpenStoredFile(place);
  if (fd < 0) RunTimeError(ENOENT, place);  // gone since the existence test
  const int number = ReadRecords(fd, highScores);
  if (number != 0) RunTimeError(number, place);
  TableLoaded();
  return true;
}

void FollowStoredHighScores() {
  HighScoreTable stored;
  if (ReadStoredTable(stored)) FollowStoredTable(stored);
}

// Never written in place: a failed save must leave the player's scores whole.
void SaveHighScores() {
  bool kept = false;
  const int number = StoreTable(kept);
  if (number != 0) RunTimeError(number, "SaveHighScores");
  if (kept && !Write(Texts().fileWritten)) RunTimeError(errno, "SaveHighScores");
}

// A copy that took no name since it last stored the table writes nothing,
// so that it cannot put back a table another copy has replaced.
int SaveHighScoresQuietly() {
  if (!NewEntriesWaiting()) return 0;
  bool kept = false;
  return StoreTable(kept);
}

std::optional<HighScoreTable> HighScoreTableOf(std::string_view bytes) {
  if (bytes.size() != highScoreFileSize) return std::nullopt;
  HighScoreTable table;
  std::size_t at = 0;
  ForEachRecord(table, [&bytes, &at](HighScoreEntry& entry) {
    std::memcpy(&entry, bytes.data() + at, recordSize);
    at += recordSize;
    KeepNameLength(entry);
  });
  return table;
}

std::string HighScoreFileBytes() {
  std::string bytes;
  ForEachRecord(highScores, [&bytes](const HighScoreEntry& entry) {
    bytes.append(reinterpret_cast<const char*>(&entry), recordSize);
  });
  return bytes;
}

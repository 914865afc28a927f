// Taking, checking and laying out a recording's starting table.
#include "recording/starting_table.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/files.h"
#include "scores/highscore_file.h"

StartingTable LoadedTable(bool fromFile) {
  if (!fromFile) return {};
  return StartingTable{HighScoreFileBytes()};
}

std::string StartingTableProblem(const ReplayScript& script) {
  if (!script.table || !script.table->bytes) return {};
  if (script.table->bytes->size() == highScoreFileSize) return {};
  return "line " + std::to_string(script.tableLine) + ": a table is " +
         std::to_string(highScoreFileSize) + " bytes";
}

namespace {

// The one answer for a name already taken, whatever is there.
constexpr const char* alreadyThere =
    "already there; a recording starts from its own table, so it runs only where there is none";

// Writes every byte, going on after partial transfers; 0 or the error number.
int WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long moved = WriteToFile(fd, reinterpret_cast<const unsigned char*>(bytes.data()) + done,
                                   static_cast<int>(bytes.size() - done));
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return moved < 0 ? errno : EIO;
    done += static_cast<std::size_t>(moved);
  }
  return 0;
}

}  // namespace

std::string TablePlaceProblem(const std::string& directory) {
  const std::string path = directory + "/" + highScoreFileName;
  std::error_code failure;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, failure))) return {};
  return path + ": " + alreadyThere;
}

bool LayOutStartingTable(const StartingTable& table, const std::string& directory,
                         std::string& error) {
  error = TablePlaceProblem(directory);
  if (!error.empty() || !table.bytes) return error.empty();
  const std::string path = directory + "/" + highScoreFileName;
  // Exclusive, should one have come since.
  const int fd = CreateNewFile(path.c_str());
  if (fd < 0) {
    error = path + ": " + (errno == EEXIST ? alreadyThere : std::strerror(errno));
    return false;
  }
  const int written = WriteAll(fd, *table.bytes);
  const int closed = CloseFile(fd) == 0 ? 0 : errno;
  if (written == 0 && closed == 0) return true;
  error = path + ": " + std::strerror(written != 0 ? written : closed);
  // Only a whole table is the session's; this part of one is ours to take back.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

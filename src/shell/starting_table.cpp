// Taking, checking and laying out a recording's starting table.
#include "shell/starting_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "scores/highscore_file.h"

StartingTable LoadedTable(bool fromFile) {
  if (!fromFile) return {};
  return StartingTable{HighScoreFileBytes()};
}

// Two absences pass: a script with no table at all, and a table without bytes, which stands for a
// session that found no file.
std::string StartingTableProblem(const ReplayScript& script) {
  if (!script.table || !script.table->bytes) return {};
  if (script.table->bytes->size() == highScoreFileSize) return {};
  return "line " + std::to_string(script.tableLine) + ": a table is " +
         std::to_string(highScoreFileSize) + " bytes";
}

bool LayOutStartingTable(const StartingTable& table, const std::string& directory,
                         std::string& error) {
  const std::string path = directory + "/" + highScoreFileName;
  // Set before anything is tried, so each failure only appends its cause; it stays set on success,
  // when only the return value counts.
  error = path + ": ";
  if (!table.bytes) {
    // A directory there cannot be made "no file".
    std::error_code failure;
    // Looks at a link itself, so a dangling one still counts as existing and is removed, never its
    // target.
    const auto status = std::filesystem::symlink_status(path, failure);
    if (std::filesystem::is_directory(status)) {
      error += std::strerror(EISDIR);
      return false;
    }
    if (!std::filesystem::exists(status) || std::filesystem::remove(path, failure)) return true;
    error += failure.message();
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error += std::strerror(errno);
    return false;
  }
  const bool written =
      std::fwrite(table.bytes->data(), 1, table.bytes->size(), file) == table.bytes->size();
  // Kept before fclose can change errno; buffered bytes may fail only at the close, so both
  // results count.
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) {
    error += std::strerror(written ? errno : writeError);
    return false;
  }
  return true;
}

// Reading a script file and checking its table.
#include "shell/script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/script/script_reader.h"
#include "shell/starting_table.h"

// Loads a script as raw bytes or parsed with its table checked; on failure both return false, with
// the path and reason in error.
bool ReadScriptText(const std::string& path, std::string& text, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (file) {
    // Room for one byte past the limit, so an overlong file shows by its size without being read
    // whole.
    text.resize(maxScriptBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    // Reaching the end early sets eofbit and failbit, which is normal here.
    if (!file.bad()) return true;
  }
  error = path + ": " + std::strerror(errno);
  return false;
}

bool ReadScriptFile(const std::string& path, ReplayScript& script, std::string& error) {
  std::ifstream file(path);
  std::string reason;
  if (!file) {
    reason = std::strerror(errno);
  } else if (ParseScript(file, script, reason)) {
    reason = StartingTableProblem(script);
  }
  if (reason.empty()) {
    if (script.cutOffLine != 0) {
      std::fprintf(stderr, "%s: line %d: cut off part way, left out\n", path.c_str(),
                   script.cutOffLine);
    }
    return true;
  }
  error = path + ": " + reason;
  return false;
}

// Reading a script file and checking its table.
#include "recording/script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "recording/script/script_reader.h"
#include "recording/starting_table.h"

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

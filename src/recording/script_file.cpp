// Reading a script file, or a recording's text, and checking its table.
#include "recording/script_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "recording/script/script_reader.h"
#include "recording/starting_table.h"

namespace {

bool ReadScript(const std::string& name, std::istream& in, ReplayScript& script,
                std::string& error) {
  std::string reason;
  if (ParseScript(in, script, reason)) reason = StartingTableProblem(script);
  if (reason.empty()) {
    if (script.cutOffLine != 0) {
      std::fprintf(stderr, "%s: line %d: cut off part way, left out\n", name.c_str(),
                   script.cutOffLine);
    }
    return true;
  }
  error = name + ": " + reason;
  return false;
}

}  // namespace

bool ReadScriptFileText(const std::string& path, std::string& text, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (file) {
    // A piece at a time, up to a byte past the largest script: a check of a
    // short recording never clears the room of the longest.
    text.clear();
    std::array<char, 1 << 16> piece;
    while (file && text.size() <= maxScriptBytes) {
      const auto want = std::min<std::uint64_t>(piece.size(), maxScriptBytes + 1 - text.size());
      file.read(piece.data(), static_cast<std::streamsize>(want));
      text.append(piece.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (!file.bad()) return true;
  }
  error = path + ": " + std::strerror(errno);
  return false;
}

bool ReadScriptFile(const std::string& path, ReplayScript& script, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  return ReadScript(path, file, script, error);
}

bool ReadScriptText(const std::string& name, const std::string& text, ReplayScript& script,
                    std::string& error) {
  std::istringstream in(text);
  return ReadScript(name, in, script, error);
}

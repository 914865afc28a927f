// Running the program with a recorder or a playback around its backend.
#include "shell/recorded_runs.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/playback.h"
#include "platform/recorder.h"
#include "scores/highscore_file.h"
#include "shell/program.h"
#include "shell/script_file.h"
#include "shell/starting_table.h"

namespace {

int Refused(const std::string& what) {
  std::fprintf(stderr, "vexa: %s\n", what.c_str());
  return 2;
}

// A new empty directory for the recording's vexa.dat; empty when none could be made.
std::string MakeOwnDirectory() {
  std::error_code failure;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(failure);
  std::string pattern =
      ((failure ? std::filesystem::path("/tmp") : temporary) / "vexa-play-XXXXXX").string();
  return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

int RunRecorded(Backend& live, const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return Refused(path + ": " + std::strerror(errno));
  Recorder recorder(live, out, path);
  UseBackend(recorder);
  return RunProgram(&recorder);
}

int RunPlayback(Backend& live, const std::string& path) {
  ReplayScript script;
  std::string error;
  if (!ReadScriptFile(path, script, error)) return Refused(error);
  const std::string directory = MakeOwnDirectory();
  if (directory.empty())
    return Refused(std::string("no directory of its own: ") + std::strerror(errno));
  // A script that is no recording starts as a session without a file.
  if (!LayOutStartingTable(script.table.value_or(StartingTable{}), directory, error)) {
    std::filesystem::remove_all(directory);
    return Refused(error);
  }
  SetHighScoreDirectory(directory);
  int status = 0;
  {
    Playback playback(live, std::move(script.events), std::move(script.pace));
    UseBackend(playback);
    status = RunProgram();
  }
  UseBackend(live);
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  return status;
}

// Running the program with a recorder or a playback around its backend.
#include "shell/recorded_runs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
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

// A new empty directory for the recording's vexa.dat; empty, with the
// reason in error, when none could be made.
std::string MakeOwnDirectory(std::string& error) {
  std::error_code failure;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(failure);
  std::random_device random;
  for (int attempt = 0; !failure && attempt < 100; ++attempt) {
    const auto path = temporary / ("vexa-play-" + std::to_string(random()));
    // false without a failure for a name already there: another try.
    if (std::filesystem::create_directory(path, failure)) return path.string();
  }
  error = "no directory of its own: " + (failure ? failure.message() : "every name taken");
  return {};
}

}  // namespace

int RunRecorded(Backend& live, const std::string& path) {
  // Binary, so a recording is the same file on every host.
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return Refused(path + ": " + std::strerror(errno));
  Recorder recorder(live, out, path);
  UseBackend(recorder);
  return RunProgram(&recorder);
}

int RunPlayback(Backend& live, const std::string& path) {
  ReplayScript script;
  std::string error;
  if (!ReadScriptFile(path, script, error)) return Refused(error);
  const std::string directory = MakeOwnDirectory(error);
  if (directory.empty()) return Refused(error);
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

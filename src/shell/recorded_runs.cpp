// Running the program with a recorder or a playback around its backend.
#include "shell/recorded_runs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/file_identity.h"
#include "platform/playback.h"
#include "platform/playback_directory.h"
#include "platform/recorder.h"
#include "scores/highscore_file.h"
#include "shell/program.h"
#include "shell/script_file.h"
#include "shell/starting_table.h"

namespace {

// The recorder of the session under way, if any.
const Recorder* recording = nullptr;

int Refused(const std::string& what) {
  std::fprintf(stderr, "vexa: %s\n", what.c_str());
  return 2;
}

}  // namespace

int RunRecorded(Backend& live, const std::string& path) {
  // Opened for writing, the table would be gone before it was read.
  if (SameFile(path, HighScoreFilePath())) {
    return Refused(path + ": is the high-score file; a recording needs a file of its own");
  }
  // Binary, so a recording is the same file on every host.
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return Refused(path + ": " + std::strerror(errno));
  Recorder recorder(live, out, path);
  UseBackend(recorder);
  recording = &recorder;
  const int status = RunProgram(&recorder);
  recording = nullptr;
  return status;
}

std::string RecordingEndLines() {
  return recording == nullptr ? std::string() : recording->EndLines();
}

int RunPlayback(Backend& live, const std::string& path) {
  ReplayScript script;
  std::string error;
  if (!ReadScriptFile(path, script, error)) return Refused(error);
  RemoveDeadPlaybackDirectories();
  const std::string directory = MakePlaybackDirectory(error);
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

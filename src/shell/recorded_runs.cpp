// Running the program with a recorder or a playback around its backend.
#include "shell/recorded_runs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "game/play.h"
#include "host/file_identity.h"
#include "machine/stored_files.h"
#include "recording/playback.h"
#include "recording/playback_directory.h"
#include "recording/recorder.h"
#include "recording/script_file.h"
#include "recording/starting_table.h"
#include "scores/highscore_file.h"
#include "shell/fresh_start.h"
#include "shell/program.h"

namespace {

// The recorder of the session under way, if any.
const Recorder* recording = nullptr;

int Refused(const std::string& what) {
  std::fprintf(stderr, "vexa: %s\n", what.c_str());
  return 2;
}

WatchedGame GameUnderWay() {
  return {game.playing, game.level};
}

// One run in a new directory of its own, removed after it: a run after
// going back to an earlier game starts from the recording's table again,
// never from the one the run before it saved.
int RunInPlaybackDirectory(const StartingTable& table) {
  std::string error;
  const std::string directory = MakePlaybackDirectory(error);
  if (directory.empty()) return Refused(error);
  // A script that is no recording starts as a session without a file.
  int status = 0;
  if (LayOutStartingTable(table, directory, error)) {
    SetHighScoreDirectory(directory);
    status = RunProgram();
  } else {
    status = Refused(error);
  }
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  return status;
}

int PlayScript(Backend& live, ReplayScript script) {
  RemoveDeadPlaybackDirectories();
  const StartingTable table = script.table.value_or(StartingTable{});
  // The recording's table is in a directory of its own: the player's
  // stored one is never fetched, kept or told of a score.
  StoredFiles& playersStorage = ActiveStoredFiles();
  UseStoredFiles(DirectoryStorage());
  int status = 0;
  {
    Playback playback(live, std::move(script.events), std::move(script.pace), GameUnderWay);
    UseBackend(playback);
    status = RunInPlaybackDirectory(table);
    while (playback.RestartAsked()) {
      ResetProgramState();
      playback.Restart();
      status = RunInPlaybackDirectory(table);
    }
  }
  UseBackend(live);
  UseStoredFiles(playersStorage);
  return status;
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
  return PlayScript(live, std::move(script));
}

int RunPlaybackOfText(Backend& live, const std::string& name, const std::string& text) {
  ReplayScript script;
  std::string error;
  if (!ReadScriptText(name, text, script, error)) return Refused(error);
  return PlayScript(live, std::move(script));
}

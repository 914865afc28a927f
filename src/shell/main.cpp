// vexa: the game in its window, started the way the command line and the
// config file say.
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "backends/sdl/input_map.h"
#include "backends/sdl/message_box.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/window_icon.h"
#include "core/language.h"
#include "host/fatal_error.h"
#include "host/player_folder.h"
#include "host/standard_output.h"
#include "host/write_guard.h"
#include "options/command_line.h"
#include "options/player_places.h"
#include "options/xdg_directories.h"
#include "recording/link/recording_link.h"
#include "scores/highscore_file.h"
#include "shell/program.h"
#include "shell/recorded_runs.h"

namespace {

// Keys and controller inputs by the names SDL gives them.
InputNames SdlInputNames() {
  return {[](std::string_view name) -> std::optional<int> {
            const std::optional<SDL_Scancode> scancode = KeyNamed(name);
            if (!scancode) return std::nullopt;
            return static_cast<int>(*scancode);
          },
          [](std::string_view name) { return ControllerInputNamed(name); }};
}

// A file of that name is played; else an address, or its fragment, made by
// the page's "Copy link".
int Play(Backend& backend, const std::string& recording) {
  std::error_code none;
  if (std::filesystem::exists(recording, none) || !IsRecordingLink(recording)) {
    return RunPlayback(backend, recording);
  }
  std::string error;
  const std::optional<std::string> text = RecordingFromLink(recording, error);
  if (!text) {
    std::cerr << "vexa: " << error << "\n";
    return 2;
  }
  return RunPlaybackOfText(backend, "the link's recording", *text);
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardOutput();
  GuardWrites();
  UseFatalErrorBox(ShowMessageBox);
  CommandLine commandLine = ReadCommandLine(argc, argv, SdlInputNames(), std::cout, std::cerr);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  language = commandLine.options.language;
  // Started from Explorer, the current folder is no place the player chose.
  if (StartedWithoutConsole()) {
    PlaceScoresWithoutConsole(commandLine.options, ProgramFolder(), PlayerDataFolder());
  }
  // Started from a menu, nobody reads the console: the game goes on.
  if (DropUnwritableStandardOutput()) {
    std::cerr << "vexa: the standard output is closed; the console's lines are left out\n";
  }
  if (commandLine.options.userData) {
    // As a file failure would: the error number is the exit status.
    std::ostringstream report;
    const int failure = MakePrivateDirectories(commandLine.options.dataDir, report);
    if (failure != 0) {
      std::cerr << report.str();
      ShowFatalError(report.str() +
                     "\nThe scores need that folder. Let the player make it, or start VEXA with "
                     "--data-dir naming a folder the player may write.");
      return failure;
    }
  }
  SetHighScoreDirectory(ScoreDirectory(commandLine.options));
  commandLine.options.window.placeFile = PlayerWindowFile();
  if (commandLine.options.userData) {
    commandLine.options.window.screenshotFolder = PlayerScreenshotFolder();
  }
  SdlBackend backend(commandLine.options.window);
  backend.UseIcon(windowIconPixels, windowIconSide);
  if (!commandLine.options.playPath.empty()) return Play(backend, commandLine.options.playPath);
  if (!commandLine.options.recordPath.empty()) {
    return RunRecorded(backend, commandLine.options.recordPath);
  }
  UseBackend(backend);
  return RunProgram();
}

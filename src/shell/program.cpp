// Start-up, the main menu, and shutdown, in the order the player relies on.
#include "shell/program.h"

#include "frontend/menu.h"
#include "machine/backend.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "recording/recorder.h"
#include "recording/starting_table.h"
#include "scores/highscore_file.h"

namespace {

void StartUp(Recorder* recorder) {
  TextColor(15);
  WriteLine("VEXA v 0.53");
  TextColor(7);
  const bool fromFile = LoadHighScores();
  if (recorder != nullptr) recorder->StartFrom(LoadedTable(fromFile));
  // From here on a score the name entry takes must survive a sudden end.
  RegisterSaveNow(SaveHighScoresQuietly);
  graph.InitGraph();  // a failed open ends the program at the first drawing
  graph.SetGraphMode(2);
  graph.SetBkColor(1);
  graph.ClearDevice();
  InstallKeyHook();
}

void ShutDown() {
  RemoveKeyHook();
  graph.CloseGraph();
  graph.RestoreCrtMode();
  SaveHighScores();
  RegisterSaveNow({});
}

}  // namespace

int RunProgram(Recorder* recorder) {
  try {
    StartUp(recorder);
    try {
      MainMenu();
    } catch (const QuitRequest&) {
      // Window closed or the process told to stop: leave the normal way.
    }
    ShutDown();
    FinishConsole();
    return 0;
  } catch (const ProgramExit& exit) {
    // Whatever ended the program has said so on its own line already; a
    // replay stopped past its script leaves the console as it stood.
    ResetTextColour();
    return exit.status;
  }
}

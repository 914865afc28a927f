// Every global back to a fresh program start.
#include "support/fresh_program.h"

#include "core/language.h"
#include "core/random.h"
#include "core/settings.h"
#include "game/play.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "machine/stored_files.h"
#include "scores/highscore_file.h"
#include "shell/fresh_start.h"

// Assigns a newly built value to the one static backend and installs it before the resets and the
// opening of the screen. Callers share that object, so a later call also wipes what an earlier
// reference shows.
HeadlessBackend& FreshProgram() {
  static HeadlessBackend backend;
  backend = HeadlessBackend{};
  UseBackend(backend);
  UseStoredFiles(DirectoryStorage());
  language = Language::slovak;
  ResetProgramState();
  SetHighScoreDirectory({});
  RegisterScreenshotNote({});
  graph.InitGraph();
  graph.SetGraphMode(2);
  graph.SetBkColor(1);
  graph.ClearDevice();
  InstallKeyHook();
  return backend;
}

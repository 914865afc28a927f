// Every global back to a fresh program start.
#include "support/fresh_program.h"

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "scores/highscore_file.h"
#include "shell/fresh_start.h"

HeadlessBackend& FreshProgram() {
  static HeadlessBackend backend;
  backend = HeadlessBackend{};
  UseBackend(backend);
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

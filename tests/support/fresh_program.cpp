// Every global back to a fresh program start.
#include "support/fresh_program.h"

#include "core/random.h"
#include "core/settings.h"
#include "game/play.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/stored_files.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"
#include "scores/table_merge.h"
#include "world/bodies.h"

HeadlessBackend& FreshProgram() {
  static HeadlessBackend backend;
  backend = HeadlessBackend{};
  UseBackend(backend);
  UseStoredFiles(DirectoryStorage());
  world = World{};
  keyLatch = 0;
  game = GameState{};
  settings = Settings{};
  randomState = RandomState{};
  highScores = HighScoreTable{};
  tableMerge = TableMerge{};
  SetHighScoreDirectory({});
  RegisterScreenshotNote({});
  ResetKeyboard();
  ResetConsole();
  graph = GraphicsDevice{};
  graph.InitGraph();
  graph.SetGraphMode(2);
  graph.SetBkColor(1);
  graph.ClearDevice();
  InstallKeyHook();
  return backend;
}

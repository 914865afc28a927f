// The program's globals as a fresh start finds them.
#include "shell/fresh_start.h"

#include "core/random.h"
#include "core/settings.h"
#include "game/play.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "scores/highscores.h"
#include "scores/table_merge.h"
#include "world/bodies.h"

void ResetProgramState() {
  world = World{};
  keyLatch = 0;
  game = GameState{};
  settings = Settings{};
  randomState = RandomState{};
  highScores = HighScoreTable{};
  // Reset together with highScores: entries left waiting from the previous run would otherwise be
  // merged into the next table FollowStoredTable takes in, mixing old names with new.
  tableMerge = TableMerge{};
  ResetKeyboard();
  ResetConsole();
  graph = GraphicsDevice{};
}

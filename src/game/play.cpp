// One whole game, from the first level to the last life.
#include "game/play.h"

#include <utility>

#include "core/settings.h"
#include "game/boxes.h"
#include "game/frame.h"
#include "game/level.h"
#include "machine/backend.h"
#include "machine/console.h"
#include "machine/keyboard.h"
#include "scores/ranking.h"
#include "world/bodies.h"

GameState game;

namespace {

// At the game's first end (the last life lost, or the pause box's KONIEC),
// never again.
void PlaceFinalScoreOnce() {
  if (game.scorePlaced) return;
  game.finalEntry = PlaceFinalScore(game.score);
  game.scorePlaced = true;
}

}  // namespace

void EndFrameLoop() {
  Diver& diver = world.diver;
  // A lost life wins over a level finished in the same frame; the next deal
  // is then the raised level.
  if (diver.energy <= 0) {
    diver.lives = static_cast<std::int16_t>(diver.lives - 1);
    if (diver.lives > 0) {
      ShowEndBox(EndBoxKind::lostLife, diver.lives);
    } else {
      PlaceFinalScoreOnce();
      ShowEndBox(EndBoxKind::gameOver, game.score);
      game.quitGame = true;
    }
  } else if (game.levelDone) {
    ShowEndBox(EndBoxKind::nextLevel, game.level);
  }
}

void PlayGame() {
  game.playing = true;
  SetUpNewGame();
  std::int64_t frames = 0;
  do {
    DealLevel();
    do {
      // Only a frame pauses when the window loses the keyboard; the boxes
      // merely let the keys go.
      SetFrameUnderWay(true);
      RunFrame();
      ++frames;
      Delay(static_cast<std::uint16_t>(settings.frameDelayMs));
      SetFrameUnderWay(false);
      const bool lostWindow = TakePauseRequest();
      if (KeyHeld(keyEsc) || lostWindow) game.quitGame = RunPauseBox();
    } while (!game.quitGame && !game.levelDone && world.diver.energy > 0);
    EndFrameLoop();
  } while (!game.quitGame);
  PlaceFinalScoreOnce();  // the pause box's KONIEC
  const FinalRank taken = RecordFinalScore(std::exchange(game.finalEntry, std::nullopt));
  game.scorePlaced = false;
  game.playing = false;
  ActiveBackend().GameEnded({settings.difficulty, settings.frameDelayMs, game.score, game.level,
                             frames, taken.rank, taken.name});
}

// A level at full load on the headless screen, for the frame benchmarks.
#include "full_level.h"

#include "backends/headless/headless_backend.h"
#include "game/level.h"
#include "game/play.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "world/bodies.h"

namespace {

constexpr std::int16_t fullLevel = 15;  // 20 pearls and 30 fish from the deal

void HoldKey(std::uint8_t code) {
  if (!KeyHeld(code)) KeyEvent(code, "");
}

}  // namespace

void DealFullLevel() {
  // Opened afresh each time: a benchmark run before this one may have closed
  // the screen or put another backend in place.
  static HeadlessBackend backend;
  UseBackend(backend);
  graph.InitGraph();
  graph.SetGraphMode(2);
  graph.SetBkColor(1);
  graph.ClearDevice();
  InstallKeyHook();
  SetUpNewGame();
  game.level = fullLevel;
  DealLevel();
  // Down takes the diver among the fish, right keeps it crossing their view.
  HoldKey(static_cast<std::uint8_t>(keyRight));
  HoldKey(static_cast<std::uint8_t>(keyDown));
}

// The whole menu loop: it runs passes until Enter on KONIEC.
#include "machine/backend.h"
#include "menu_fixture.h"

namespace {

ScriptEvent Key(std::uint32_t time, std::uint8_t scanByte) {
  ScriptEvent event;
  event.time = time;
  event.scanByte = scanByte;
  return event;
}

TEST(MainMenu, LeavesThroughKoniec) {
  HeadlessBackend& backend = FreshProgram();
  backend.Schedule({Key(0, keyEsc), Key(100, keyEsc | 0x80), Key(200, keyEnter)});
  backend.StopAfter(5000, 200);
  int passes = 0;
  backend.onDelay = [&passes](std::uint32_t) { ++passes; };
  EXPECT_NO_THROW(MainMenu());
  // Enter went down at 200 ms and is seen at the end of the pass that covers it.
  EXPECT_GE(backend.NowMs(), 200u);
  EXPECT_LT(backend.NowMs(), 240u);
  EXPECT_GT(passes, 5);
}

TEST(MainMenu, HeldDownReachesKoniecAndEnterLeaves) {
  HeadlessBackend& backend = FreshProgram();
  backend.Schedule({Key(0, keyDown), Key(400, keyDown | 0x80), Key(500, keyEnter)});
  backend.StopAfter(2000, 500);
  // Down runs the selection to KONIEC and stops there; Enter then leaves.
  EXPECT_NO_THROW(MainMenu());
  EXPECT_GE(backend.NowMs(), 500u);
}

}  // namespace

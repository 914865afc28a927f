// The panel's and the pause box's texts, pinned: the screen after drawing
// them is exactly the screen of the literal texts at their points.
#include <gtest/gtest.h>

#include <string_view>

#include "game/boxes.h"
#include "game/status.h"
#include "machine/graphics.h"
#include "support/fresh_program.h"

namespace {

struct Text {
  int x;
  int y;
  std::uint8_t horizontal;
  std::uint8_t vertical;
  std::string_view text;
};

// A blank screen with only these texts, in white.
Framebuffer Expected(std::initializer_list<Text> texts) {
  FreshProgram();
  graph.SetColor(15);
  for (const Text& t : texts) {
    graph.SetTextJustify(t.horizontal, t.vertical);
    graph.OutTextXY(static_cast<std::int16_t>(t.x), static_cast<std::int16_t>(t.y), t.text);
  }
  return graph.Pixels();
}

}  // namespace

TEST(ScreenTexts, StatusLabels) {
  const Framebuffer expected = Expected({{629, 10, rightText, topText, "LEVEL : 7"},
                                         {629, 30, rightText, topText, "ZIVOT : 2"},
                                         {10, 10, leftText, topText, "KYSLIK:     %"},
                                         {10, 20, leftText, topText, "ENERGY:     %"},
                                         {10, 30, leftText, topText, "HODNOT:     $"},
                                         {10, 40, leftText, topText, "SKORE :     $"},
                                         {10, 50, leftText, topText, "ZBRAN :     %"}});
  FreshProgram();
  DrawStatusLabels(7, 2);
  EXPECT_TRUE(graph.Pixels() == expected);
}

TEST(ScreenTexts, PauseBox) {
  // The box's texts on its light blue bar; the bar is then cleared to 0.
  const Framebuffer texts = Expected({{319, 10, centreText, middleText, "ESC - POKRACOVAT"},
                                      {319, 20, centreText, middleText, "ENTER - KONIEC"}});
  HeadlessBackend& backend = FreshProgram();
  Framebuffer shown{};
  backend.onShot = [&shown](const std::string&) { shown = graph.Pixels(); };
  backend.Schedule({{5, ScriptEvent::Kind::shot, 0, "", "box"},
                    {10, ScriptEvent::Kind::key, 0x1C, "\r", ""},
                    {20, ScriptEvent::Kind::key, 0x9C, "", ""}});
  EXPECT_TRUE(RunPauseBox());
  for (int y = 0; y <= 30; ++y) {
    for (int x = 219; x <= 419; ++x) {
      const std::uint8_t want = texts[y * screenWidth + x] != 0 ? 15 : 9;
      ASSERT_EQ(shown[y * screenWidth + x], want) << x << "," << y;
    }
  }
}

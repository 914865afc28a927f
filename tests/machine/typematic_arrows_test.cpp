// The arrows' typematic: a press shown for one pass however long it lasts,
// a tap shorter than a pass still shown, the repeats while held, and
// nothing changed in the game's frames.
#include "machine/typematic_arrows.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/keyboard.h"

namespace {

constexpr auto up = static_cast<std::uint8_t>(keyUp);
constexpr auto down = static_cast<std::uint8_t>(keyDown);

// A pass begun at the time, its changes as "+48 -50" words; every event
// before it has gone in.
std::string Pass(TypematicArrows& arrows, std::uint32_t ms, bool tapping = true) {
  std::string text;
  for (const auto& change : arrows.BeginPass(tapping, ms, [](std::uint8_t) { return true; })) {
    if (!text.empty()) text += ' ';
    text += (change.down ? "+" : "-") + std::to_string(change.make);
  }
  return text;
}

TEST(TypematicArrows, AHeldPressShowsForOnePassThenRepeatsAfterAPause) {
  TypematicArrows arrows;
  arrows.Pressed(down, 1000);
  EXPECT_TRUE(arrows.Shown(down));
  EXPECT_EQ(Pass(arrows, 1020), "-80") << "let go once a pass has seen it";
  EXPECT_FALSE(arrows.Shown(down));
  EXPECT_EQ(Pass(arrows, 1040), "");
  EXPECT_EQ(Pass(arrows, 1499), "");
  EXPECT_EQ(Pass(arrows, 1500), "+80") << "the first repeat, half a second on";
  EXPECT_EQ(Pass(arrows, 1520), "-80");
  EXPECT_EQ(Pass(arrows, 1591), "");
  EXPECT_EQ(Pass(arrows, 1592), "+80") << "then at the keyboard's rate";
  EXPECT_EQ(Pass(arrows, 1612), "-80");
  EXPECT_FALSE(arrows.Released(down, true)) << "already let go: no second release";
  EXPECT_EQ(Pass(arrows, 3000), "");
  EXPECT_FALSE(arrows.Shown(up));
}

TEST(TypematicArrows, ATapShorterThanAPassIsLetGoOnlyAfterAPassHasSeenIt) {
  TypematicArrows arrows;
  arrows.Pressed(up, 0);
  EXPECT_FALSE(arrows.Released(up, true));
  EXPECT_TRUE(arrows.Shown(up));
  // Its press still waits to go in: the pass has not seen it.
  EXPECT_TRUE(arrows.BeginPass(true, 5, [](std::uint8_t) { return false; }).empty());
  EXPECT_EQ(Pass(arrows, 10), "-72");
  EXPECT_EQ(Pass(arrows, 2000), "") << "a tap let go never repeats";
}

TEST(TypematicArrows, InTheGamesFramesTheArrowsAreHeldAsThePlayerHoldsThem) {
  TypematicArrows arrows;
  arrows.Pressed(up, 0);
  arrows.Pressed(down, 0);
  EXPECT_EQ(Pass(arrows, 20), "-72 -80");
  // A frame begins with both still held: the table holds them again.
  EXPECT_EQ(Pass(arrows, 40, false), "+72 +80");
  EXPECT_EQ(Pass(arrows, 2000, false), "");
  EXPECT_TRUE(arrows.Released(up, false));
  EXPECT_EQ(Pass(arrows, 2020, false), "");
  // A release the menu kept back is let go by the frame after it.
  EXPECT_FALSE(arrows.Released(down, true));
  EXPECT_EQ(Pass(arrows, 2040, false), "-80");
  arrows.Pressed(down, 3000);
  arrows.LetGoAll();
  EXPECT_FALSE(arrows.Shown(down));
  EXPECT_EQ(Pass(arrows, 4000), "");
}

}  // namespace

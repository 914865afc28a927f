// A palette changes only the colours shown: with any of them a golden run
// and a recorded session give the same trace, console and vexa.dat, and a
// shot is the game's picture with each colour in the palette's RGB.
#include <gtest/gtest.h>

#include <algorithm>

#include "machine/vision_palettes.h"
#include "support/replay_run.h"

namespace {

// Appended to the default arguments rather than assigned, so the options a replay normally runs
// with, the trace among them, stay in force.
ReplayOptions InPalette(PaletteChoice choice) {
  ReplayOptions options;
  options.arguments.insert(options.arguments.end(),
                           {"--palette", std::string(PaletteName(choice))});
  return options;
}

std::string Fixture(const std::string& name) {
  return ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/" + name);
}

class PaletteRun : public testing::TestWithParam<PaletteChoice> {};

// Compares against the same fixtures KnownRun uses without a palette, so a palette that reached
// the game's logic would show up as a difference here.
TEST_P(PaletteRun, KeepsTheGoldenTraceAndTable) {
  const ReplayRun run = RunReplay(Fixture("golden/first-level.txt"), {}, InPalette(GetParam()));
  EXPECT_EQ(run.status, std::stoi(Fixture("golden/first-level.exit")));
  EXPECT_EQ(run.console, Fixture("golden/first-level.console.txt"));
  EXPECT_EQ(run.ReadFile("vexa.dat"), Fixture("golden/first-level.vexa.dat"));
  EXPECT_EQ(WholeTraceDifference(Fixture("golden/first-level.trace.jsonl"), run.trace), "");
}

TEST_P(PaletteRun, KeepsARecordedSessionsTable) {
  const ReplayRun run = RunReplay(Fixture("recordings/window.vexa"), {}, InPalette(GetParam()));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.ReadFile("vexa.dat"), Fixture("recordings/window.vexa.dat"));
}

// Needs the stored screenshot to be in the game's own colours, since each of its pixels is looked
// up in the game's palette.
TEST_P(PaletteRun, ShowsTheGamesPictureInItsColours) {
  const ReplayRun run =
      RunReplay(ReadWholeFile(VEXA_DOCS_DIR "/screenshot.replay"), {}, InPalette(GetParam()));
  ASSERT_EQ(run.status, 0) << run.errors;
  const RgbImage shown = run.ReadShot("screenshot");
  RgbImage game;
  ASSERT_TRUE(ReadPng(VEXA_DOCS_DIR "/screenshot.png", game));
  // Must stop the test on a mismatch, because the loop indexes both pictures with one counter.
  ASSERT_EQ(shown.rgb.size(), game.rgb.size());
  const Palette& colours = ChosenPalette(GetParam());
  std::size_t recoloured = 0;
  for (std::size_t i = 0; i < game.rgb.size(); ++i) {
    // The position found is the colour number: a pixel equal to palette[2] must be shown as
    // colours[2]. Without the check below, an unknown colour would index past the end of colours.
    const auto* const colour = std::find(palette.begin(), palette.end(), game.rgb[i]);
    ASSERT_NE(colour, palette.end()) << "pixel " << i << " is in none of the game's colours";
    const std::uint32_t wanted = colours[static_cast<std::size_t>(colour - palette.begin())];
    ASSERT_EQ(shown.rgb[i], wanted) << "pixel " << i;
    // Counted because a palette equal to the game's own would pass every comparison above.
    if (wanted != game.rgb[i]) ++recoloured;
  }
  // The obstacles' stripes at least are in another colour.
  EXPECT_GT(recoloured, 0u);
}

INSTANTIATE_TEST_SUITE_P(Replay, PaletteRun,
                         testing::Values(PaletteChoice::deuteranopia, PaletteChoice::protanopia,
                                         PaletteChoice::tritanopia),
                         [](const testing::TestParamInfo<PaletteChoice>& param) {
                           // GoogleTest takes only letters, digits and underscores here, so a
                           // palette name with a hyphen would need converting first.
                           return std::string(PaletteName(param.param));
                         });

}  // namespace

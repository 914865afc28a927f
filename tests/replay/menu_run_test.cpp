// The menu through whole runs: settings reach the game, the viewers page,
// and the screens show their texts.
#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"
#include "support/text_probe.h"

namespace {

// Two scripted runs of the whole program, checked from the outside. Each script of timed key
// events goes to RunReplay, and the tests then read back what the run left: named screenshots,
// trace lines and the saved table. The first run changes the settings, plays a game with them and
// quits; the second pages through the score viewer and the help. Screen checks look for a text at
// a fixed spot and colour, or count a colour in a box where nothing may be drawn.
constexpr std::uint32_t white = 0xFFFFFF, yellow = 0xFFFF55, brown = 0xAA5500, green = 0x00AA00,
                        grey = 0xAAAAAA;
// Text rows are offsets from this one: cy - 70 is row 169 and cy + 90 is row 329.
constexpr int cy = 239;

bool Shows(const RgbImage& shot, int x, int y, std::uint8_t horizontal, const char* text,
           std::uint32_t rgb) {
  return ShotShowsText(shot, x, y, horizontal, 1, text, rgb);
}

}  // namespace

TEST(MenuRun, EverySettingReachesTheGame) {
  // Key times matter, because the menu acts on a held key again at each 30 ms pass. Holding Up
  // from 1000 to 1120 spans four passes, enough to climb from RYCHLOST HRY to NOVA GAMESA. The
  // second Right at 900 finds the speed already at 100% and must leave it there.
  const ReplayRun run = RunReplay(
      "100 down Down\n130 up Down\n200 down Left\n230 up Left\n"    // LAHKA
      "300 down Down\n330 up Down\n400 down Enter\n430 up Enter\n"  // seen behind obstacles
      "500 down Down\n530 up Down\n600 down Enter\n630 up Enter\n"  // white fish
      "700 down Down\n730 up Down\n800 down Right\n830 up Right\n"  // faster
      "900 down Right\n930 up Right\n1000 down Up\n1120 up Up\n"    // at 100 %, back up
      "1200 shot settings\n1300 down Enter\n1330 up Enter\n1600 shot game\n"
      "1700 down Esc\n1750 up Esc\n1800 down Enter\n1850 up Enter\n2200 down Enter\n"
      "2250 up Enter\n2600 down Down\n3000 up Down\n3200 down Enter\n3250 up Enter\n");
  ASSERT_EQ(run.status, 0) << run.errors;

  const RgbImage settings = run.ReadShot("settings");
  EXPECT_TRUE(Shows(settings, 20, cy - 55, 0, "NOVA GAMESA", brown));
  EXPECT_TRUE(Shows(settings, 20, cy - 40, 0, "OBTIAZOST        :LAHKA", yellow));
  EXPECT_TRUE(Shows(settings, 20, cy - 30, 0, "VIDNO ZA PREKAZKY:ANO", yellow));
  EXPECT_TRUE(Shows(settings, 20, cy - 20, 0, "FAREBNE RYBY     :NIE", yellow));
  EXPECT_TRUE(Shows(settings, 20, cy - 10, 0, "RYCHLOST HRY     :100%", yellow));

  // The game runs at the floor alone, with white fish.
  int gameFrames = 0;
  // -1 means no game line has been seen yet, so the first one has no gap to check.
  long previous = -1;
  for (const std::string& line : run.trace) {
    if (line.find("\"mode\":\"game\"") == std::string::npos) continue;
    // Skips the five characters {"t": so that stol reads the time and stops at the comma.
    const long t = std::stol(line.substr(5));
    // A gap of 100 ms or more is not taken for a frame step, so a break in play does not fail the
    // check.
    if (previous >= 0 && t - previous < 100) {
      EXPECT_EQ(t - previous, 10) << line.substr(0, 40);
    }
    previous = t;
    ++gameFrames;
    const std::string fish = line.substr(line.find("\"fish\""));
    EXPECT_EQ(fish.find(",7,"), std::string::npos) << "a grey fish";
  }
  // Without this, a run that never reached the game would pass the loop with nothing checked.
  EXPECT_GT(gameFrames, 20);

  // The hide option is off: fish are drawn even where they do not see the diver.
  const RgbImage game = run.ReadShot("game");
  EXPECT_GT(CountColour(game, 0, 101, 639, 479, white), 0);

  // The score went to the easy table.
  const std::string saved = run.ReadFile("vexa.dat");
  // Three tables of ten 13-byte records, each record opening with its name's length: LAHKA starts
  // at 0, NORMALNA at 130, TAZKA at 260.
  ASSERT_EQ(saved.size(), 390u);
  // Enter on the empty name dialog stores this ten-letter name, hence the length byte 0x0a.
  EXPECT_EQ(saved.substr(0, 11), "\x0aMr. Bezmen");
  EXPECT_EQ(saved.substr(130, 5), "\x04pruk");
}

TEST(MenuRun, ViewersPageAndShowTheirTexts) {
  // Down is held long enough to reach the last entry, so two Ups land on HIGHSCORE wherever the
  // selection began. In the viewer the second Right must stay on TAZKA for the two Lefts after it
  // to end on LAHKA.
  const ReplayRun run = RunReplay(
      "100 shot menu\n"
      "200 down Down\n560 up Down\n600 down Up\n630 up Up\n660 down Up\n690 up Up\n"  // HIGHSCORE
      "800 down Enter\n830 up Enter\n1000 shot normalna\n1100 down Right\n1130 up Right\n"
      "1300 shot tazka\n1400 down Right\n1430 up Right\n1500 down Left\n1530 up Left\n"
      "1600 down Left\n1630 up Left\n1800 shot lahka\n1900 down Esc\n1930 up Esc\n"
      "2000 down Down\n2030 up Down\n2100 down Enter\n2130 up Enter\n2300 shot help1\n"
      "2400 down Enter\n2430 up Enter\n2500 down Down\n2530 up Down\n2700 shot help2\n"
      "2800 down Down\n2830 up Down\n2900 down Up\n2930 up Up\n3000 shot help1again\n"
      "3100 down Esc\n3130 up Esc\n3200 down Down\n3230 up Down\n3300 down Enter\n"
      "3330 up Enter\n");
  ASSERT_EQ(run.status, 0) << run.errors;

  // Taken before any key, so these are the defaults the other test starts changing from.
  const RgbImage menu = run.ReadShot("menu");
  EXPECT_TRUE(Shows(menu, 20, cy - 70, 0, "MENU", white));
  EXPECT_TRUE(Shows(menu, 20, cy - 40, 0, "OBTIAZOST        :NORMALNA", yellow));
  EXPECT_TRUE(Shows(menu, 20, cy - 10, 0, "RYCHLOST HRY     :90%", yellow));
  EXPECT_TRUE(Shows(menu, 20, cy + 25, 0, "KONIEC", yellow));

  const RgbImage normalna = run.ReadShot("normalna");
  EXPECT_TRUE(Shows(normalna, 20, cy - 70, 0, "HIGHSCORE", white));
  EXPECT_TRUE(Shows(normalna, 220, cy - 80, 2, "obtiaznost:", grey));
  EXPECT_TRUE(Shows(normalna, 220, cy - 70, 2, "NORMALNA", green));
  EXPECT_TRUE(Shows(normalna, 20, cy + 90, 0, "<-LAHKA", green));
  EXPECT_TRUE(Shows(normalna, 220, cy + 90, 2, "TAZKA->", green));
  for (int rank = 1; rank <= 10; ++rank) {
    EXPECT_TRUE(Shows(normalna, 20, cy - 50 + 10 * rank, 0, "pruk", yellow)) << rank;
    EXPECT_TRUE(Shows(normalna, 200, cy - 50 + 10 * rank, 2, "0", yellow)) << rank;
  }

  // The viewer never wraps: no hint beyond TAZKA, none before LAHKA.
  const RgbImage tazka = run.ReadShot("tazka");
  EXPECT_TRUE(Shows(tazka, 220, cy - 70, 2, "TAZKA", green));
  EXPECT_TRUE(Shows(tazka, 20, cy + 90, 0, "<-NORMALNA", green));
  // The box spans four rows either side of the hint row, on the side where TAZKA-> stood in the
  // NORMALNA view.
  EXPECT_EQ(CountColour(tazka, 150, cy + 86, 229, cy + 94, green), 0);
  const RgbImage lahka = run.ReadShot("lahka");
  EXPECT_TRUE(Shows(lahka, 220, cy - 70, 2, "LAHKA", green));
  EXPECT_TRUE(Shows(lahka, 220, cy + 90, 2, "NORMALNA->", green));
  EXPECT_EQ(CountColour(lahka, 11, cy + 86, 60, cy + 94, green), 0);

  const RgbImage help1 = run.ReadShot("help1");
  EXPECT_TRUE(Shows(help1, 20, cy - 90, 0, "NAVOD 1/29", white));
  EXPECT_TRUE(Shows(help1, 20, cy - 70, 0, "Tak jedna sa o pocitacovu", green));
  // Text lines are 8 pixels apart, so 8 * 14 is the fifteenth and last line of page one.
  EXPECT_TRUE(Shows(help1, 20, cy - 70 + 8 * 14, 0, "aktivovanim zbrane pomocou", green));
  EXPECT_TRUE(Shows(help1, 90, cy + 90, 0, "ESC-EXIT", green));
  EXPECT_TRUE(Shows(help1, 190, cy + 90, 0, "dole", grey));
  EXPECT_EQ(CountColour(help1, 11, cy + 86, 60, cy + 94, grey), 0);  // no "hore"

  const RgbImage help2 = run.ReadShot("help2");
  EXPECT_TRUE(Shows(help2, 20, cy - 90, 0, "NAVOD 16/29", white));
  EXPECT_TRUE(Shows(help2, 20, cy - 70, 0, "klavesy ALT, ale musi", green));
  EXPECT_TRUE(Shows(help2, 20, cy - 70 + 8 * 13, 0, "prajem vela stastia v hre", green));
  EXPECT_TRUE(Shows(help2, 20, cy + 90, 0, "hore", grey));
  EXPECT_EQ(CountColour(help2, 180, cy + 86, 229, cy + 94, grey), 0);  // no "dole"
  // The empty lines 25 and 28 leave their rows blank.
  EXPECT_EQ(CountColour(help2, 11, cy - 70 + 8 * 9 - 3, 229, cy - 70 + 8 * 9 + 3, green), 0);

  // Enter did nothing in the pager; Down then Up came back to page 1.
  const RgbImage again = run.ReadShot("help1again");
  EXPECT_TRUE(Shows(again, 20, cy - 90, 0, "NAVOD 1/29", white));
}

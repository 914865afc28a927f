// The game in a browser page: the framebuffer on a canvas in the palette,
// the page's clock, key events from the page, and waits that yield to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "machine/backend.h"
#include "machine/graphics.h"
#include "machine/typematic_arrows.h"
#include "machine/vision_palettes.h"

// The page's choice of colours: the canvas shows the whole picture in them
// at the next frame or wait pass.
void ShowPageInPalette(PaletteChoice choice);

class WebBackend : public Backend {
 public:
  WebBackend();

  bool OpenScreen(std::string& failure) override;
  void CloseScreen() override;
  std::uint32_t NowMs() override;
  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  bool ConsoleInColour() override { return true; }
  void ShowWatchPlace(const std::string& place) override;
  void GameEnded(const GameClaim& claim) override;

 private:
  enum class KeyBudget { one, all };

  void TakeKeys(KeyBudget budget);
  // A pass begins: the arrows as the page's "one item a press" has them.
  void TapArrows();
  bool Tapping() const;
  void TellReading();
  void Present();
  // The columns of a row, or of a run of rows, that changed.
  struct ChangedColumns {
    int first = screenWidth;
    int last = -1;
    bool Empty() const { return first > last; }
  };

  // The pixels of row y that the canvas does not show as they are (every
  // one with everything) into rgba in the colours' canvas words, and into
  // shownPixels; empty when the row was shown as it is.
  ChangedColumns ConvertChangedPixels(int y, const std::array<std::uint32_t, 16>& words,
                                      bool everything);

  double startMs;  // the page's clock when the program started
  bool open = false;
  int shownBkColour = -1;     // -1: the canvas holds nothing yet
  bool readingShown = false;  // what the page last heard of ReadKey's wait
  TypematicArrows arrows;
  // RGBA bytes, as the canvas's ImageData reads them.
  std::array<std::uint32_t, screenWidth * screenHeight> rgba{};
  // The framebuffer's pixels the canvas shows: a row is compared in its
  // bytes, a quarter of its canvas words.
  Framebuffer shownPixels{};
};

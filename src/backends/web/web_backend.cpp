// Showing frames on the page, the waits of Delay and the key loops, and the
// page's key events as keyboard interrupts.
#include "backends/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "backends/web/web_page.h"
#include "machine/console.h"
#include "machine/keyboard.h"
#include "machine/shown_rows.h"

namespace {

// The longest a wait pass sleeps; a key event ends it at once, so a box
// answers as fast as with 1 ms passes while its tab stays cool.
constexpr double waitPassMs = 250.0;

PaletteChoice pagePalette = PaletteChoice::own;
bool paletteChosen = false;  // the canvas shows the picture in other colours

// 0xRRGGBB as the bytes R, G, B, A of a little-endian word.
std::uint32_t CanvasWord(std::uint32_t rgb) {
  const std::uint32_t r = (rgb >> 16) & 0xFF;
  const std::uint32_t g = (rgb >> 8) & 0xFF;
  const std::uint32_t b = rgb & 0xFF;
  return 0xFF000000u | (b << 16) | (g << 8) | r;
}

}  // namespace

void ShowPageInPalette(PaletteChoice choice) {
  pagePalette = choice;
  paletteChosen = true;
}

WebBackend::WebBackend() : startMs(emscripten_get_now()) {}

bool WebBackend::OpenScreen(std::string& failure) {
  open = VexaPageOpen(reinterpret_cast<std::uint8_t*>(rgba.data()));
  if (!open) failure = "the page has no canvas";
  shownBkColour = -1;
  return open;
}

void WebBackend::CloseScreen() {
  if (open) VexaPageClose();
  open = false;
}

std::uint32_t WebBackend::NowMs() {
  return static_cast<std::uint32_t>(emscripten_get_now() - startMs);
}

void WebBackend::SleepUntil(std::uint32_t ms) {
  TapArrows();
  TellReading();
  Present();
  VexaPageSleepUntil(startMs + ms, true);
  TakeKeys(KeyBudget::all);
}

void WebBackend::WaitPass() {
  TapArrows();
  TakeKeys(KeyBudget::one);
  TellReading();
  Present();
  VexaPageSleepUntil(emscripten_get_now() + waitPassMs, false);
}

void WebBackend::ShowWatchPlace(const std::string& place) {
  VexaPageWatchPlace(place.c_str());
}

void WebBackend::GameEnded(const GameClaim& /*claim*/) {
  VexaPageGameEnded();
}

// The page shows its letter keys while ReadKey waits, and hides them at
// the next pass or frame after.
void WebBackend::TellReading() {
  const bool reading = ReadingCharacter();
  if (reading != readingShown) VexaPageReadingName(reading);
  readingShown = reading;
}

// Key events one at a time in a wait loop, as interrupts come between the
// program's polls: a fast typist's characters never pile up and drop.
void WebBackend::TakeKeys(KeyBudget budget) {
  for (;;) {
    char chars[8];
    const int taken = VexaPageTakeKey(chars);
    if (taken < 0) return;
    const int scanByte = taken & 0xFF;
    if (scanByte == 0) {
      ReleaseAllKeys();  // the releases will go to another window
      arrows.LetGoAll();
      continue;
    }
    const auto make = static_cast<std::uint8_t>(scanByte & 0x7F);
    if (TypematicArrows::IsArrow(make)) {
      if (scanByte < 0x80) {
        arrows.Pressed(make, NowMs());
      } else if (!arrows.Released(make, Tapping())) {
        continue;  // the next pass lets go of it
      }
    }
    const auto count = static_cast<std::size_t>(taken >> 8);
    KeyEvent(static_cast<std::uint8_t>(scanByte), std::string_view(chars, count));
    if (budget == KeyBudget::one) return;
  }
}

bool WebBackend::Tapping() const {
  return VexaPageMenuKeyRepeat() && !FrameUnderWay() && !ReadingCharacter();
}

// Every event the page has given has gone in when a pass begins.
void WebBackend::TapArrows() {
  const auto fed = [](std::uint8_t) { return true; };
  for (const TypematicArrows::Change& change : arrows.BeginPass(Tapping(), NowMs(), fed)) {
    KeyEvent(change.down ? change.make : static_cast<std::uint8_t>(change.make | 0x80), "");
  }
}

// Only the rows whose pixels changed go to the canvas, in runs: the game
// writes many rows again as they were (the status values, the surface).
void WebBackend::Present() {
  if (!open) return;
  if (paletteChosen) shownBkColour = -1;  // every pixel may look different
  paletteChosen = false;
  const bool everything = graph.BkColour() != shownBkColour;
  DirtyRowFlags rows;
  if (TakeRowsToShow(shownBkColour, rows).Empty()) return;  // a waiting program costs nothing
  const std::uint8_t bkColour = graph.BkColour();
  std::array<std::uint32_t, 16> words{};
  for (std::size_t colour = 0; colour < words.size(); ++colour) {
    words[colour] = CanvasWord(
        ShownColour(static_cast<std::uint8_t>(colour), bkColour, ChosenPalette(pagePalette)));
  }
  int runStart = -1;
  ChangedColumns runColumns;
  for (int y = 0; y <= screenHeight; ++y) {
    const ChangedColumns columns = y < screenHeight && rows[static_cast<std::size_t>(y)]
                                       ? ConvertChangedPixels(y, words, everything)
                                       : ChangedColumns{};
    if (!columns.Empty()) {
      if (runStart < 0) runStart = y;
      runColumns.first = std::min(runColumns.first, columns.first);
      runColumns.last = std::max(runColumns.last, columns.last);
    } else if (runStart >= 0) {
      VexaPageShow(runStart, y - 1, runColumns.first, runColumns.last);
      runStart = -1;
      runColumns = {};
    }
  }
  shownBkColour = bkColour;
}

// Eight pixels at a time: the page's C library compares a byte at a time,
// and a fish or the diver moving changes a few groups of a row.
WebBackend::ChangedColumns WebBackend::ConvertChangedPixels(
    int y, const std::array<std::uint32_t, 16>& words, bool everything) {
  static_assert(screenWidth % 8 == 0);
  const std::size_t start = static_cast<std::size_t>(y) * screenWidth;
  const std::uint8_t* now = graph.Pixels().data() + start;
  std::uint8_t* shown = shownPixels.data() + start;
  std::uint32_t* canvasWords = rgba.data() + start;
  ChangedColumns changed;
  for (std::size_t i = 0; i < screenWidth; i += 8) {
    std::uint64_t nowEight = 0;
    std::uint64_t shownEight = 0;
    std::memcpy(&nowEight, now + i, sizeof nowEight);
    std::memcpy(&shownEight, shown + i, sizeof shownEight);
    if (!everything && nowEight == shownEight) continue;
    std::memcpy(shown + i, &nowEight, sizeof nowEight);
    for (std::size_t k = 0; k < 8; ++k) canvasWords[i + k] = words[(nowEight >> (8 * k)) & 15];
    if (changed.Empty()) changed.first = static_cast<int>(i);
    changed.last = static_cast<int>(i) + 7;
  }
  return changed;
}

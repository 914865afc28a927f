// The text console on standard output, the frame wait and ReadKey.
#include "machine/console.h"

#include <array>
#include <cstdio>
#include <string>

#include "machine/backend.h"
#include "machine/keyboard.h"
#include "machine/replay_clock.h"

namespace {

struct ConsoleState {
  // Starts as a line break, so StartNewLine writes nothing before the first text.
  char lastChar = '\n';
  bool colourUsed = false;
  bool readingCharacter = false;
  std::uint32_t previousDelayEnd = 0;
  ReplayClock replayClock;
};

ConsoleState console;

// ANSI foreground codes of the 16 text colours.
constexpr std::array<int, 16> ansiColour{30, 34, 32, 36, 31, 35, 33, 37,
                                         90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace

void TextColor(std::uint8_t colour) {
  if (!ActiveBackend().ConsoleInColour()) return;
  // The mask keeps the index inside the table: 17 picks entry 1. The escape bypasses Write, so
  // lastChar still holds the last character of text.
  std::printf("\x1b[%dm", ansiColour[colour & 15]);
  console.colourUsed = true;
}

bool Write(std::string_view text) {
  if (text.empty()) return true;
  if (!ActiveBackend().ConsoleShown()) {
    // Hidden text still counts as written, so StartNewLine decides the same whether or not the
    // console is shown.
    console.lastChar = text.back();
    return true;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // Flushed on every call, so a failure of buffered output is returned for the text that met it.
  const bool flushed = std::fflush(stdout) == 0;
  console.lastChar = text.back();
  return written && flushed;
}

bool WriteLine(std::string_view text) {
  const bool line = Write(text);
  return Write("\n") && line;
}

void StartNewLine() {
  if (console.lastChar != '\n') Write("\n");
}

void FinishConsole() {
  StartNewLine();
  ResetTextColour();
}

void ResetTextColour() {
  if (console.colourUsed) {
    std::fputs("\x1b[0m", stdout);
    std::fflush(stdout);
    console.colourUsed = false;
  }
}

void Delay(std::uint16_t ms) {
  Backend& backend = ActiveBackend();
  // With the previous end at 1000, now at 1004 and ms 20, the end is max(1004, 1010) + 20 = 1030.
  const std::uint32_t end = DelayEnd(backend.NowMs(), console.previousDelayEnd, ms);
  // Keeps the planned end, not the time the sleep really returned.
  console.previousDelayEnd = end;
  console.replayClock.Delay(ms);
  backend.SleepUntil(end);
}

void WaitPass() {
  console.replayClock.WaitPass();
  ActiveBackend().WaitPass();
}

std::uint32_t ReplayClockMs() {
  return console.replayClock.Now();
}

bool KeyPressed() {
  return !keyboardBuffer.Empty();
}

char ReadKey() {
  console.readingCharacter = true;
  while (keyboardBuffer.Empty()) WaitPass();
  console.readingCharacter = false;
  return keyboardBuffer.Pop();
}

bool ReadingCharacter() {
  return console.readingCharacter;
}

void ResetConsole() {
  // Forgets colourUsed without sending the reset escape; ResetTextColour must come first if colour
  // is still on.
  console = ConsoleState{};
}

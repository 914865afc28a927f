// The text console, the frame wait and the keyboard's characters.
//
// Names: TextColor, Delay, KeyPressed and ReadKey are the DOS library's,
// named and spelt as it gives them; Write and WriteLine stand for the
// language's own writing without and with a line break; the rest is ours,
// in British spelling (ResetTextColour).
#pragma once

#include <cstdint>
#include <string_view>

// Colour of the text written from now on (0-15); start-up uses 15, then 7.
void TextColor(std::uint8_t colour);
// False when the console could not take the text (errno tells why).
bool Write(std::string_view text);
bool WriteLine(std::string_view text);

// Starts a new line unless the last character written was a line break.
void StartNewLine();
// The program's last console output: ends its line and resets the colour.
void FinishConsole();
// Back to the terminal's own colour, leaving the text as it stands.
void ResetTextColour();

// The frame wait: returns at max(now, end of the previous Delay + 10) + ms.
// The 10 ms floor keeps every frame and menu pass at the same pace on any host.
void Delay(std::uint16_t ms);

// One pass of a loop that waits for keys (the boxes, the name entry).
void WaitPass();

// The time vexa-replay's clock would show at this point of the run: where
// the last Delay ended, plus 1 ms for each wait pass since. Both move before
// the backend is called, so during a pass it is the time of that pass.
// Under vexa-replay it is the clock itself.
std::uint32_t ReplayClockMs();

// True while a character waits in the keyboard buffer; takes nothing out.
bool KeyPressed();
// Waits for a character and takes it out; a key without a character code
// gives 0 first and its scan code on the next call.
char ReadKey();
// True while ReadKey waits: a page may offer keys to type with.
bool ReadingCharacter();

// Back to the state of a fresh program start.
void ResetConsole();

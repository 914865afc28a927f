// The seam between the game and the machine it runs on. A backend (the SDL
// window, or the headless screen of vexa-replay and the tests) shows the
// framebuffer, keeps time and feeds key events; everything above machine/
// reaches it only through the graphics device, the console and the key table.
// Where the files are kept is a seam of its own: platform/stored_files.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "machine/game_claim.h"

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the screen for InitGraph; on failure fills in the platform's reason.
  virtual bool OpenScreen(std::string& failure) = 0;
  virtual void CloseScreen() = 0;

  // Milliseconds since the program started.
  virtual std::uint32_t NowMs() = 0;
  // The sleep of one Delay: until the given time, taking key events and
  // showing the frame on the way.
  virtual void SleepUntil(std::uint32_t ms) = 0;
  // One pass of a loop that waits for keys: shows the frame, sleeps until a
  // key event comes or a little time has passed (a millisecond of the
  // virtual clock), and gives the hook at most one key event, so a program
  // reading the buffer between passes loses no typed character.
  virtual void WaitPass() = 0;

  // Whether console text may carry colour escapes.
  virtual bool ConsoleInColour() = 0;
  // Where a watched recording is (game, level, time, speed), shown outside
  // the game's picture: the window's title, the page's panel.
  virtual void ShowWatchPlace(const std::string& /*place*/) {}
  // A game is over, its name entered: what it ended with, for a recording
  // to claim and a check of one to compare.
  virtual void GameEnded(const GameClaim& /*claim*/) {}
  // Whether the console's text reaches standard output: a check of a
  // recording keeps it out of its report.
  virtual bool ConsoleShown() { return true; }
};

// The backend in use; set once by the program's main before anything runs.
void UseBackend(Backend& backend);
Backend& ActiveBackend();
// The backend in use, or none before main has set one.
Backend* BackendInUse();

// What must reach storage at once when the program may be stopped without
// its shutdown, as when a browser tab closes or the display goes away: the
// shell registers it (an empty function takes it back), a backend calls
// SaveNow. Says nothing; returns 0, or the error number of a failed save.
void RegisterSaveNow(std::function<int()> save);
int SaveNow();

// A backend saved the screen as it stands under this file name (F12 in the
// window): a recorder keeps the moment. The recorder registers itself (an
// empty function takes it back). Says nothing when nobody listens.
void RegisterScreenshotNote(std::function<void(const std::string& name)> note);
void NoteScreenshot(const std::string& name);
// The file name of the n-th screenshot (from 1): vexa-0001.png, ...
std::string ScreenshotName(int number);

// Ends the program with an exit status from anywhere below main, which
// catches it: graphics failures, file errors, a replay past its script.
struct ProgramExit {
  int status;
};
[[noreturn]] void EndProgram(int status);

// The player closed the window or the process was told to stop: main leaves
// the normal way, through shutdown, wherever the program was.
struct QuitRequest {};

// vexa --play and the page's "Watch a recording": a recording shown at its
// own pace. The playback wraps the live backend, whose sleeps take the
// window's own keys (F11, F12) and show the frames; each pass lasts as long
// as it did in the session (by the recording's wall lines, else by the
// replay clock), divided by the chosen speed; the recording's events that
// vexa-replay would hand to a pass go in past the keyboard's door, which
// keeps the player's keys out. The viewer's keys act on the watching
// instead, never on the run: Esc stops it as closing the window does, the
// others are these (none of them a key the game or its name entry takes).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "machine/keyboard.h"
#include "recording/backend_wrapper.h"
#include "recording/script/script_event.h"
#include "recording/script/script_feed.h"
#include "recording/watch_pace.h"
#include "recording/watch_place.h"

// Set-1 make codes of the viewer's keys.
inline constexpr std::uint8_t watchSlowerKey = 0x1A;    // [
inline constexpr std::uint8_t watchFasterKey = 0x1B;    // ]
inline constexpr std::uint8_t watchPauseKey = 0x2B;     // backslash
inline constexpr std::uint8_t watchPreviousKey = 0x33;  // comma
inline constexpr std::uint8_t watchNextKey = 0x34;      // full stop

// The game under way as the program's state shows it.
struct WatchedGame {
  bool playing = false;
  int level = 0;
};

class Playback : public BackendWrapper, public KeyDoor {
 public:
  // Takes the keyboard's door. watched reads the game's state at each pass
  // (none: never a game).
  Playback(Backend& live, std::vector<ScriptEvent> events, std::vector<PaceMark> pace,
           std::function<WatchedGame()> watched = {});
  ~Playback() override;
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  // Whether the run that just ended was stopped to go back to an earlier
  // game; the caller then makes the program fresh and calls Restart, and
  // runs it again.
  bool RestartAsked() const { return restartAsked; }
  // Rewound to the first event, with the keyboard's door taken again; the
  // run goes at full speed to the wanted game's start.
  void Restart();

  // The screen stays open across a restart.
  bool OpenScreen(std::string& failure) override;
  void CloseScreen() override;
  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;

  void GameEnded(const GameClaim&) override { ++gamesEnded; }

  void KeyEvent(std::uint8_t scanByte, std::string_view chars) override;
  void TypingEvent(std::string_view) override {}
  void LoseKeyboard(bool) override {}
  void CorrectKey(std::uint8_t, bool) override {}

 private:
  void Pass();
  // The session's clock at this pass, by the last pace mark reached.
  std::uint32_t SessionMs();
  void FollowGame();
  bool Skipping() const { return skipTo > gamesBegun; }
  void HoldWhilePaused();
  void ShowPlace();
  void TakeRecorded();

  const std::vector<ScriptEvent> events;
  const std::vector<PaceMark> pace;
  const std::function<WatchedGame()> watched;
  std::uint32_t lastEventMs = 0;
  std::uint32_t totalMs = 0;  // the session's clock at the recording's end
  ScriptFeed feed;
  std::size_t nextMark = 0;
  std::int64_t lead = 0;  // the session's clock ahead of the replay clock
  std::uint32_t sessionMs = 0;
  WatchPace watchPace;
  bool paused = false;
  WatchedGame game;
  int gamesBegun = 0;
  int skipTo = 0;  // at full speed until this game begins
  int restartTo = 0;
  std::uint32_t lastShownMs = 0;
  WatchPlace shownPlace;
  bool screenOpen = false;
  bool restartAsked = false;
  bool stopAsked = false;
  std::size_t gamesEnded = 0;  // counted for the recording's end
};

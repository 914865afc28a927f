// vexa --play: a recording shown at its own pace. The playback wraps the
// live backend, whose sleeps take the window's own keys (F11, F12) and show
// the frames; each pass lasts at least as long as it did in the session (by
// the recording's wall lines, else by the replay clock); the recording's
// events that vexa-replay would hand to a pass go in past the keyboard's
// door, which keeps the player's keys out: only Esc, which stops the
// playback as closing the window does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend_wrapper.h"
#include "platform/keyboard.h"
#include "platform/script/script_event.h"
#include "platform/script/script_feed.h"

class Playback : public BackendWrapper, public KeyDoor {
 public:
  // Takes the keyboard's door.
  Playback(Backend& live, std::vector<ScriptEvent> events, std::vector<PaceMark> pace);
  ~Playback() override;
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  // The recording's table is in a directory of its own: the player's
  // stored one is never fetched, kept or told of a score.
  void FetchStoredFile(const char*) override {}
  bool KeepFile(const char*) override { return true; }
  bool KeepsFiles() override { return true; }
  void ScoreTaken() override {}
  void GameEnded(const GameClaim&) override { ++gamesEnded; }

  void KeyEvent(std::uint8_t scanByte, std::string_view chars) override;
  void TypingEvent(std::string_view) override {}
  void LoseKeyboard(bool) override {}
  void CorrectKey(std::uint8_t, bool) override {}

 private:
  // Sleeps until ms, or until the session's clock at this pass if later.
  void SleepAtPace(std::uint32_t ms);
  void TakeRecorded();

  ScriptFeed feed;
  std::vector<PaceMark> pace;
  std::size_t nextMark = 0;
  std::int64_t lead = 0;  // the session's clock ahead of the replay clock
  bool stopAsked = false;
  std::size_t gamesEnded = 0;  // counted for the recording's end
};

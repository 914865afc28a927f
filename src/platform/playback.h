// vexa --play: a recording shown at its own pace. The playback wraps the
// live backend, whose passes keep the pace, take the window's own keys (F11,
// F12) and show the frames; at each pass the recording's events that
// vexa-replay would hand to it go in past the keyboard's door, which keeps
// the player's keys out: only Esc, which stops the playback as closing the
// window does.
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
  Playback(Backend& live, std::vector<ScriptEvent> events);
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

  void KeyEvent(std::uint8_t scanByte, std::string_view chars) override;
  void TypingEvent(std::string_view) override {}
  void LoseKeyboard(bool) override {}

 private:
  void TakeRecorded();
  static void Take(const ScriptEvent& event);

  ScriptFeed feed;
  bool stopAsked = false;
};

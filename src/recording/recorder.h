// vexa --record: the session written down as a replay script while it is
// played. The recorder wraps the live backend and stands at the keyboard's
// door: each key event the window program takes is let in and written at
// the time vexa-replay's clock shows for that pass, so that vexa-replay
// gives every event to the same pass and the session runs again exactly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "machine/keyboard.h"
#include "recording/backend_wrapper.h"
#include "recording/script/script_event.h"

class Recorder : public BackendWrapper, public KeyDoor {
 public:
  // Writes to out, which it closes at the end, whole lines only: a line
  // that fails part way is taken back and the session goes on unrecorded.
  // name is what the report of the failed write calls it. Takes the
  // keyboard's door and F12's note.
  Recorder(Backend& live, std::FILE* out, std::string name);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The recording's first line, once the program has loaded its table.
  void StartFrom(const StartingTable& table);

  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  // Each game's end is written as the claim a check of the recording tests.
  void GameEnded(const GameClaim& claim) override;

  // What a copy of the recording saved now, while the session goes on,
  // ends with: the pass under way's `end`, which stops its replay there.
  std::string EndLines() const;

  void KeyEvent(std::uint8_t scanByte, std::string_view chars) override;
  void TypingEvent(std::string_view chars) override;
  void LoseKeyboard(bool pause) override;
  // Written only when it changes the entry: a window checks every key at
  // every pass.
  void CorrectKey(std::uint8_t code, bool held) override;

 private:
  // Notes the pass's time, and the session's clock whenever it has run
  // another step ahead of the replay clock (in the waits, mostly).
  void BeginPass();
  // A quit ends the pass it came in: it is written before it goes on.
  template <typename Pass>
  void Run(Pass pass);
  // At the time of the pass under way, after a `pass` line for each earlier
  // pass of that time, so the event reaches this very pass.
  void Write(ScriptEvent event);
  void WriteText(const std::string& text);

  std::FILE* out;
  std::string name;
  bool failed = false;
  std::int64_t whole = 0;  // the bytes of the lines written whole
  std::uint32_t passTime = 0;
  int earlierPassesAtTime = 0;  // passes before this one that showed passTime
  int passLinesAtTime = 0;      // `pass` lines written at passTime
  std::int64_t markedLead = 0;  // how far the session's clock ran ahead at the last wall line
};

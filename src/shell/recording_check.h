// vexa-replay --verify: a recording run again headless and each of its
// claims checked against the game the run gave, for whatever needs to know
// whether a recording proves its scores.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recording/script/claim_check.h"
#include "recording/script/script_event.h"
#include "scores/highscores.h"

struct VerifyReport {
  Verdict verdict = Verdict::malformed;
  // What is wrong: "line N: reason", the first claim that fails and its
  // field, or the version that made it; empty when every claim holds.
  std::string problem;
  std::optional<RecordingHeading> heading;
  std::vector<GameCheck> games;
  // How the run ended: "end" (saved with the session going on), "quit"
  // (the program left), "last line" (cut off), or "status N".
  std::string ending;
  std::optional<HighScoreTable> table;  // as the run left it
};

// "held", "claim fails", "other version", "malformed".
std::string VerdictName(Verdict verdict);
// The verdict in one line: "every claim holds: 2 games, ended at end", or
// the verdict's name and what is wrong.
std::string VerdictLine(const VerifyReport& report);

// Reads and runs the recording in this process from the program's start,
// in a private directory that is removed after; nothing is written to
// standard output and no other file is touched. The program must be as a
// fresh start finds it, and is left so, on the backend and the storage it
// had: a recording can be checked again, or watched, after. The run stops
// at the recording's last line; one whose last line lies past 24 hours of
// play is not run (malformed).
VerifyReport VerifyRecording(std::string_view text);

// Replay scripts and recordings as the runner carries them out: key events,
// screenshots and the rest at times of the replay clock, and the high-score
// file a recorded session started from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine/game_claim.h"

struct ScriptEvent {
  enum class Kind : std::uint8_t {
    key,         // one keyboard interrupt
    unbound,     // the interrupt of a key that holds nothing in the table
    letGo,       // every held key let go at once (the window lost the keyboard)
    letGoPause,  // the same, asking a frame under way for the pause box
    set,         // the key's entry put right as held, without an interrupt
    clear,       // the key's entry put right as let go, without an interrupt
    shot,        // the screen as it stands written to shotName.png
    pass,        // the events after it wait for the next pass, even at this time
    quit,        // the program told to stop, as by closing the window
    type,        // chars typed from time on: the feed hands out each key's press and release
    end,         // the recording saved here with the session going on: the run stops
  };
  std::uint32_t time = 0;
  Kind kind = Kind::key;
  std::uint8_t scanByte = 0;  // key: set-1 make or break code; set, clear: make code
  std::string chars;          // key, unbound: what it puts in the keyboard buffer; type: the text
  std::string shotName;       // shot: the PNG's name

  bool operator==(const ScriptEvent&) const = default;
};

// What vexa.dat held when a recorded session started: its bytes, or nothing
// when there was no file and the session created it.
struct StartingTable {
  std::optional<std::string> bytes;

  bool operator==(const StartingTable&) const = default;
};

// The session's own clock at a pass of a recording: the pace a playback
// keeps. vexa-replay's runs never depend on it.
struct PaceMark {
  std::uint32_t time = 0;       // the replay clock at the pass
  std::uint32_t sessionMs = 0;  // the session's clock then

  bool operator==(const PaceMark&) const = default;
};

// A claim and the line of the recording it stands on.
struct ClaimLine {
  int line = 0;
  GameClaim claim;
};

// Which program made a recording, and the version of its lines.
struct RecordingHeading {
  std::string program;
  std::string version;
  std::string format;

  bool operator==(const RecordingHeading&) const = default;
};

struct ReplayScript {
  std::vector<ScriptEvent> events;  // in the order of their lines
  std::vector<PaceMark> pace;       // in time order
  std::uint32_t lastLineTime = 0;   // T of the script's last line
  std::optional<StartingTable> table;
  int tableLine = 0;  // the table's line number, for what is wrong with it
  // A recording's last line that lacks its line break: the session ended
  // while writing it, so it was left out. 0 when there was none.
  int cutOffLine = 0;
  // Only recordings have these: the program that made it, the end of every
  // game, and the `end` line's number (0 when none).
  std::optional<RecordingHeading> heading;
  std::vector<ClaimLine> claims;
  int endLine = 0;
};

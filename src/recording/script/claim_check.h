// A recording's claims set against the games its replay gave: the same
// number of games, each field the same.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recording/script/script_event.h"

// One game as the recording claims it and as the replay gave it.
struct GameCheck {
  int line = 0;  // of the claim; 0 for a game the recording claims nothing of
  std::optional<GameClaim> claimed;
  std::optional<GameClaim> replayed;  // none for a claim the replay never reached
  // The claimed fields the replay gave otherwise, by name; "game" for a
  // game that one side has and the other has not.
  std::vector<std::string> wrong;

  bool Holds() const { return wrong.empty(); }
};

// Game by game, in their order.
std::vector<GameCheck> CheckClaims(const std::vector<ClaimLine>& claims,
                                   const std::vector<GameClaim>& replayed);

// What checking a recording finds.
enum class Verdict {
  held,          // every game claimed as it replays
  claimFails,    // a claim that does not hold, or a game left unclaimed
  otherVersion,  // made by another program or version: not run
  malformed,     // not a recording this program reads
};

// The exit status vexa-replay --verify gives each verdict, which the hall
// reads back.
constexpr int VerdictStatus(Verdict verdict) {
  switch (verdict) {
    case Verdict::held:
      return 0;
    case Verdict::claimFails:
      return 1;
    case Verdict::malformed:
      return 2;
    case Verdict::otherVersion:
      return 5;  // 3 and 4 are taken by a run past its script and an output that failed
  }
  return 2;
}

// The fields of a claim by the names its line gives them, in its order.
inline constexpr const char* claimFieldNames[] = {"difficulty", "speed", "score", "level",
                                                  "frames",     "rank",  "name"};

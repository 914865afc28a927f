// A recording checked by vexa-replay --verify --json in a confined child,
// and what its report says.
#pragma once

#include <string>
#include <vector>

#include "store/hall_store.h"
#include "tools/hall/confined_run.h"

struct Verification {
  enum class Outcome {
    held,          // every claim holds
    claimFails,    // problem: "line N: ..."
    malformed,     // problem: "line N: ..."
    otherVersion,  // problem: which version made it
    pastLimits,    // the check ran past its limits of time, memory or output
    notRun,        // the check could not be run at all: the hall's own fault
  };
  Outcome outcome = Outcome::notRun;
  std::string problem;
  std::string verdict;          // "every claim holds: 2 games, ended at quit"
  std::string version;          // the heading's program version
  std::vector<HallGame> games;  // every game the run finished, name as claimed
};

Verification Verify(const std::string& replay, const std::string& recording,
                    const ConfinedLimits& limits);

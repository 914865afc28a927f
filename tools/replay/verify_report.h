// What vexa-replay --verify prints: a line for each game and the verdict,
// or the whole report as one JSON document.
#pragma once

#include <string>

#include "shell/recording_check.h"

// One line for each game, then the verdict's line.
std::string ReportLines(const VerifyReport& report);

// Each game's claim and what the replay gave, the verdict, how the run
// ended and the high-score table it left.
std::string ReportJson(const VerifyReport& report);

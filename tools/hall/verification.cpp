// vexa-replay's exit status and JSON report read into a verification.
#include "tools/hall/verification.h"

#include <nlohmann/json.hpp>

#include "recording/script/claim_check.h"

namespace {

// Turns one confined run of the replay program into a verification. Verify looks first at how the
// run ended, and only a run that exited has its status and JSON read. The status picks the
// outcome; the report supplies the games or the problem. A report that cannot be read comes back
// as notRun with the reason, not as a JSON exception.
constexpr int heldStatus = VerdictStatus(Verdict::held);
constexpr int claimFailsStatus = VerdictStatus(Verdict::claimFails);
constexpr int malformedStatus = VerdictStatus(Verdict::malformed);
constexpr int otherVersionStatus = VerdictStatus(Verdict::otherVersion);

Verification Failed(Verification::Outcome outcome, std::string problem) {
  Verification verification;
  verification.outcome = outcome;
  verification.problem = std::move(problem);
  return verification;
}

// A name that is not a string, such as null, becomes empty. A missing key, or a number of the
// wrong type, throws a JSON exception that FromReport catches.
HallGame GameOf(const nlohmann::json& claimed, int number, int line) {
  HallGame game;
  game.game = number;
  game.line = line;
  game.name = claimed.at("name").is_string() ? claimed.at("name").get<std::string>() : "";
  game.difficulty = claimed.at("difficulty").get<int>();
  game.speed = claimed.at("speed").get<int>();
  game.score = claimed.at("score").get<std::int64_t>();
  game.level = claimed.at("level").get<int>();
  game.frames = claimed.at("frames").get<std::int64_t>();
  return game;
}

// The report of a run whose every claim held.
Verification Held(const nlohmann::json& report) {
  Verification verification;
  verification.outcome = Verification::Outcome::held;
  verification.version = report.at("heading").at("version").get<std::string>();
  const nlohmann::json& games = report.at("games");
  int number = 0;
  for (const nlohmann::json& game : games) {
    // Games are numbered by their order in the report, so the first is 1.
    ++number;
    verification.games.push_back(GameOf(game.at("claimed"), number, game.at("line").get<int>()));
  }
  verification.verdict = "every claim holds: " + std::to_string(games.size()) +
                         (games.size() == 1 ? " game" : " games") + ", ended at " +
                         report.at("ending").get<std::string>();
  return verification;
}

// The held status would fall to notRun here; FromReport answers it before calling.
Verification::Outcome OutcomeOfStatus(int status) {
  switch (status) {
    case claimFailsStatus:
      return Verification::Outcome::claimFails;
    case malformedStatus:
      return Verification::Outcome::malformed;
    case otherVersionStatus:
      return Verification::Outcome::otherVersion;
    default:
      return Verification::Outcome::notRun;
  }
}

Verification FromReport(const ConfinedResult& run) {
  // Tested before the parse, so output under any other status is never read and the problem gives
  // the number instead.
  if (run.status != heldStatus && run.status != claimFailsStatus && run.status != malformedStatus &&
      run.status != otherVersionStatus) {
    return Failed(Verification::Outcome::notRun,
                  "the check ended with status " + std::to_string(run.status));
  }
  try {
    const nlohmann::json report = nlohmann::json::parse(run.output);
    if (run.status == heldStatus) return Held(report);
    Verification verification =
        Failed(OutcomeOfStatus(run.status), report.at("problem").get<std::string>());
    verification.verdict = report.at("verdict").get<std::string>() + ": " + verification.problem;
    return verification;
  } catch (const nlohmann::json::exception& error) {
    return Failed(Verification::Outcome::notRun,
                  std::string("the check's report is unreadable: ") + error.what());
  }
}

}  // namespace

Verification Verify(const std::string& replay, const std::string& recording,
                    const ConfinedLimits& limits) {
  const ConfinedResult run =
      RunConfined({replay, {"--verify", "run.vexa", "--json"}, "run.vexa", recording}, limits);
  switch (run.end) {
    case ConfinedResult::End::exited:
      return FromReport(run);
    // A run cut short is not read, even if it had already written a report.
    case ConfinedResult::End::signalled:
    case ConfinedResult::End::overTime:
    case ConfinedResult::End::overOutput:
      return Failed(Verification::Outcome::pastLimits,
                    "the check ran past its limits of time or memory");
    case ConfinedResult::End::notStarted:
      break;
  }
  // Only a run that did not start comes here, with the reason RunConfined gave.
  return Failed(Verification::Outcome::notRun, run.problem);
}

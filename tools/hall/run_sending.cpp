// A send's way through the hall: its allowance, its length, a verifier, the
// check, the database.
#include "tools/hall/run_sending.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "tools/hall/answers.h"
#include "tools/hall/content_hash.h"
#include "tools/hall/name_rule.h"
#include "tools/hall/sender_address.h"
#include "tools/hall/session_length.h"
#include "tools/hall/verification.h"

namespace {

// A check replays at about a thousand times real time; these leave it a
// hundred times that.
constexpr int checkSpeedMargin = 100;
// The floor under every check: a one-minute session adds 60 / 100 = 0 seconds by whole division,
// and would otherwise get no time at all.
constexpr int leastCheckSeconds = 10;

// When a send turned away by busy verifiers may try again.
constexpr int busyRetrySeconds = 5;
// A minute's sends are counted over the last sixty seconds.
constexpr int sendWindowSeconds = 60;

// Uses gmtime_r because sends are answered on several threads and gmtime shares one buffer among
// them. Zero gives 1970-01-01T00:00:00Z, twenty characters that fit the buffer with room to spare.
std::string UtcText(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The answer to each way a check can refuse a recording.
void AnswerRefusal(httplib::Response& response, const Verification& verification) {
  // Status 400 is for a recording that cannot be read as one, 422 for one that was read but is not
  // accepted. Leaving out a default lets the compiler warn when an outcome is added without an
  // answer.
  switch (verification.outcome) {
    case Verification::Outcome::claimFails:
      return AnswerError(response, 422, "claim fails", verification.problem);
    case Verification::Outcome::malformed:
      return AnswerError(response, 400, "malformed", verification.problem);
    case Verification::Outcome::otherVersion:
      return AnswerError(response, 422, "other version", verification.problem);
    case Verification::Outcome::pastLimits:
      return AnswerError(response, 422, "too long", verification.problem);
    case Verification::Outcome::held:
    case Verification::Outcome::notRun:
      break;
  }
  // Reached when the check itself did not run: the fault is the hall's, so it is a 500 and not a
  // verdict on the recording. AnswerRecording never passes held here.
  AnswerError(response, 500, "verifier",
              "the recording could not be checked: " + verification.problem);
}

// The verdict of a recording the hall holds already, not checked again.
constexpr const char* keptAlreadyVerdict = "in the hall already: every claim held when it came";

// One shape of answer for a new recording and for a known one, so the asker reads the same fields
// either way.
void AnswerKept(httplib::Response& response, int status, const std::string& hash, bool already,
                const std::string& verdict, const std::vector<HallEntry>& entries,
                const nlohmann::json& leftOut) {
  nlohmann::json entered = nlohmann::json::array();
  for (const HallEntry& entry : entries) entered.push_back(EntryJson(entry));
  AnswerJson(response, status,
             {{"recording", hash},
              {"already", already},
              {"verdict", verdict},
              {"entered", entered},
              {"left_out", leftOut}});
}

// The proven games that enter, and those left out with the reason.
VerifiedRun RunOf(const Verification& verification, const std::string& body,
                  const std::string& hash, std::int64_t unixSeconds, nlohmann::json& leftOut) {
  // The games start empty and only those whose name passes are added. A refused name costs its own
  // game alone, and the rest of the recording still enters.
  VerifiedRun run{hash, body, verification.version, UtcText(unixSeconds), {}};
  for (const HallGame& game : verification.games) {
    const std::string problem = NameProblem(game.name);
    if (problem.empty()) {
      run.games.push_back(game);
    } else {
      leftOut.push_back({{"game", game.game}, {"line", game.line}, {"reason", problem}});
    }
  }
  return run;
}

}  // namespace

// Keeps references, so the settings and the store must outlive this object. One instance serves
// all the server's threads; the pool is what bounds the checks they run together.
RunSending::RunSending(const HallSettings& settings, HallStore& store)
    : settings_(settings), store_(store), pool_(settings.verifiers, settings.queue) {}

ConfinedLimits RunSending::CheckLimits() const {
  ConfinedLimits limits;
  // With the default 180 minutes this is 10 + 10800 / 100 = 118 seconds of processor time.
  limits.cpuSeconds = leastCheckSeconds + settings_.sessionLimitMinutes * 60 / checkSpeedMargin;
  // Twice the processor time, 236 seconds for the default, leaves room for a check that has to
  // share the machine.
  limits.wall = std::chrono::seconds(2 * limits.cpuSeconds);
  return limits;
}

void RunSending::Answer(const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& body) {
  // Read once, so the send's count and the kept run's time agree, and the run is dated by its
  // arrival rather than by the end of its check.
  const std::int64_t now = UnixNow();
  try {
    // Noted before the body is read, so a send that later proves malformed has passed through the
    // count too. A count equal to the allowance still goes on.
    const int sends = store_.NoteSend(SenderAddress(request, settings_.trustProxy), now);
    if (sends > settings_.sendsPerMinute) {
      return AnswerRetryLater(response, 429, "too many",
                              "more than " + std::to_string(settings_.sendsPerMinute) +
                                  " sends from one address in a minute",
                              sendWindowSeconds);
    }
  } catch (const StoreError& error) {
    return AnswerStoreError(response, error);
  }
  std::string recording;
  const std::size_t limit = static_cast<std::size_t>(settings_.bodyLimit);
  // A Content-Length over the limit stops the reading before any byte.
  bool over = request.get_header_value<std::uint64_t>("Content-Length") > limit;
  const bool whole = body([&](const char* data, std::size_t length) {
    // The recording never grows past the limit, so the subtraction cannot wrap. With a limit of
    // 100 and 90 bytes held, a piece of 10 is taken, while a piece of 20 is dropped whole and ends
    // the reading.
    over = length > limit - recording.size();
    if (!over) recording.append(data, length);
    return !over;
  });
  if (!whole) {
    // The rest of the body is never read: the connection goes with it.
    response.set_header("Connection", "close");
    // An unfinished read has two causes, and the flag tells them apart: a body that was too long,
    // or one that broke off.
    if (!over) return AnswerError(response, 400, "bad request", "the body ended part way");
    return AnswerError(response, 413, "too large",
                       "the body is over the limit of " + std::to_string(limit) + " bytes");
  }
  AnswerRecording(recording, now, response);
}

void RunSending::AnswerRecording(const std::string& recording, std::int64_t now,
                                 httplib::Response& response) {
  // The cheap look at the last line comes before the hash, the database and a verifier. A
  // recording with no readable time goes on, and the check gives the reason.
  const std::optional<std::uint64_t> lastTime = LastLineTime(recording);
  const std::uint64_t limitMs =
      static_cast<std::uint64_t>(settings_.sessionLimitMinutes) * 60 * 1000;
  // The default 180 minutes are 10800000 ms; a session of exactly that length is still taken.
  if (lastTime && *lastTime > limitMs) {
    return AnswerError(response, 422, "too long",
                       "the session lasts " + std::to_string(*lastTime / 60000) +
                           " minutes, longer than the hall's limit of " +
                           std::to_string(settings_.sessionLimitMinutes));
  }

  const std::string hash = ContentHash(recording);
  try {
    // Checked when it first came: its places as they stand, no check spent.
    if (const auto places = store_.Places(hash)) {
      return AnswerKept(response, 200, hash, true, keptAlreadyVerdict, *places,
                        nlohmann::json::array());
    }
  } catch (const StoreError& error) {
    return AnswerStoreError(response, error);
  }

  Verification verification;
  {
    // The turn lasts only to the end of this block, so it is over before the database is written.
    // The verification is declared outside because it is needed afterwards.
    const VerifierTurn turn(pool_);
    if (!turn.Entered()) {
      return AnswerRetryLater(response, 503, "busy", "every verifier is busy and the queue is full",
                              busyRetrySeconds);
    }
    verification = Verify(settings_.replay, recording, CheckLimits());
  }
  if (verification.outcome != Verification::Outcome::held) {
    return AnswerRefusal(response, verification);
  }

  nlohmann::json leftOut = nlohmann::json::array();
  const VerifiedRun run = RunOf(verification, recording, hash, now, leftOut);
  try {
    // The answer may still be that the recording is known: the same bytes can be sent twice at
    // once, and both sends find no places above before either is kept.
    const KeptRun kept = store_.Keep(run);
    for (const HallEntry& known : kept.inHall) {
      leftOut.push_back(
          {{"game", known.game.game},
           {"line", known.game.line},
           {"reason", "in the hall already (place " + std::to_string(known.place) + ")"}});
    }
    // Games refused for their name were added first and those already in the hall after them.
    // Sorting by game mixes the two groups into the recording's order, and a stable sort keeps
    // equal games as they were added.
    std::stable_sort(leftOut.begin(), leftOut.end(),
                     [](const nlohmann::json& a, const nlohmann::json& b) {
                       return a.at("game") < b.at("game");
                     });
    // 201 only when this send is the one that stored the recording.
    AnswerKept(response, kept.already ? 200 : 201, run.hash, kept.already, verification.verdict,
               kept.entries, leftOut);
  } catch (const StoreError& error) {
    AnswerStoreError(response, error);
  }
}

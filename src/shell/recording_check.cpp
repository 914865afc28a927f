// Running a recording again and checking what it claims.
#include "shell/recording_check.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "backends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/stored_files.h"
#include "recording/playback_directory.h"
#include "recording/script/recording_heading.h"
#include "recording/script/script_reader.h"
#include "recording/script/script_words.h"
#include "recording/starting_table.h"
#include "scores/highscore_file.h"
#include "shell/fresh_start.h"
#include "shell/program.h"

namespace {

// The longest play a check runs: more than a day of a session, a few
// minutes of the checker's time. A recording's times reach 46 days, which
// an upload should not make the checker spend an hour on.
constexpr std::uint32_t longestCheckMs = 24 * 60 * 60 * 1000;

// The pass that takes a recording's last line comes within a frame of it.
constexpr std::uint32_t lastPassMs = 1000;

// The headless run with its console kept out of the report.
class CheckBackend : public HeadlessBackend {
 public:
  bool ConsoleShown() override { return false; }
};

VerifyReport Refusal(Verdict verdict, std::string problem) {
  VerifyReport report;
  report.verdict = verdict;
  report.problem = std::move(problem);
  return report;
}

std::string HeadingText(const RecordingHeading& heading) {
  return heading.program + " " + heading.version + ", format " + heading.format;
}

// "" when this program vouches for recordings of that heading.
std::string VersionProblem(const std::optional<RecordingHeading>& heading) {
  const RecordingHeading ours = ThisProgramsHeading();
  if (!heading) return "no heading: made before recordings named their version";
  if (*heading == ours) return {};
  return "made by " + HeadingText(*heading) + "; this is " + HeadingText(ours);
}

// The time the last of the script's keys goes in: a `type` line's last
// release lies past its own time.
std::uint32_t LastKeyTime(const ReplayScript& script) {
  std::uint32_t last = script.lastLineTime;
  for (const ScriptEvent& event : script.events) {
    if (event.kind == ScriptEvent::Kind::type && !event.chars.empty()) {
      const auto typed = static_cast<std::uint32_t>(typeStepMs * (event.chars.size() - 1));
      last = std::max(last, event.time + typed + typeHoldMs);
    }
  }
  return last;
}

std::string Ending(int status, const HeadlessBackend& backend) {
  if (backend.ReachedEnd()) return "end";
  if (backend.RanOut()) return "last line";
  if (status == 0) return "quit";
  return "status " + std::to_string(status);
}

std::string ClaimProblem(const std::vector<GameCheck>& games) {
  for (std::size_t i = 0; i < games.size(); ++i) {
    const GameCheck& game = games[i];
    if (game.Holds()) continue;
    const std::string where =
        game.line != 0 ? "line " + std::to_string(game.line) : "game " + std::to_string(i + 1);
    if (!game.claimed) return where + ": a game the recording claims nothing of";
    if (!game.replayed) return where + ": a game the replay never finished";
    std::string fields;
    for (const std::string& field : game.wrong) fields += (fields.empty() ? "" : ", ") + field;
    return where + ": " + fields + " not as claimed";
  }
  return {};
}

// The run, in a directory of its own.
void Replay(ReplayScript script, VerifyReport& report) {
  std::string error;
  const std::string directory = MakePlaybackDirectory(error);
  if (directory.empty() || !LayOutStartingTable(*script.table, directory, error)) {
    report = Refusal(Verdict::malformed, error);
    return;
  }
  SetHighScoreDirectory(directory);
  // The player's stored table is never fetched, kept or told of a score.
  StoredFiles& playersStorage = ActiveStoredFiles();
  UseStoredFiles(DirectoryStorage());
  Backend* const playersBackend = BackendInUse();
  // Outlives the run: where there was no backend before, the program's
  // stays one that is there.
  static CheckBackend backend;
  backend = CheckBackend{};
  backend.quiet = true;
  const std::uint32_t last = LastKeyTime(script) + lastPassMs;
  backend.Schedule(std::move(script.events));
  // No key comes after the last, so no game ends later: a game over waits
  // for one.
  backend.StopAfter(last, script.lastLineTime);
  UseBackend(backend);
  const int status = RunProgram();
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  SetHighScoreDirectory({});

  report.ending = Ending(status, backend);
  report.table = highScores;
  report.games = CheckClaims(script.claims, backend.GamesEnded());
  // A run stopped part way leaves its table's save behind.
  RegisterSaveNow({});
  ResetProgramState();
  if (playersBackend != nullptr) UseBackend(*playersBackend);
  UseStoredFiles(playersStorage);
  report.problem = ClaimProblem(report.games);
  report.verdict = report.problem.empty() ? Verdict::held : Verdict::claimFails;
}

}  // namespace

std::string VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::held:
      return "held";
    case Verdict::claimFails:
      return "claim fails";
    case Verdict::otherVersion:
      return "other version";
    case Verdict::malformed:
      return "malformed";
  }
  return {};
}

std::string VerdictLine(const VerifyReport& report) {
  if (report.verdict == Verdict::held) {
    return "every claim holds: " + std::to_string(report.games.size()) +
           (report.games.size() == 1 ? " game" : " games") + ", ended at " + report.ending;
  }
  return VerdictName(report.verdict) + ": " + report.problem;
}

VerifyReport VerifyRecording(std::string_view text) {
  std::istringstream in{std::string(text)};
  ReplayScript script;
  std::string error;
  const bool read = ParseScript(in, script, error);
  // Another version's lines may mean what this one cannot read.
  if (script.heading && !VersionProblem(script.heading).empty()) {
    VerifyReport report = Refusal(Verdict::otherVersion, VersionProblem(script.heading));
    report.heading = script.heading;
    return report;
  }
  if (!read) return Refusal(Verdict::malformed, error);
  if (!script.table) return Refusal(Verdict::malformed, "no table: not a recording");
  const std::string tableProblem = StartingTableProblem(script);
  if (!tableProblem.empty()) return Refusal(Verdict::malformed, tableProblem);
  if (!script.heading) return Refusal(Verdict::otherVersion, VersionProblem(script.heading));
  if (LastKeyTime(script) > longestCheckMs) {
    return Refusal(Verdict::malformed, "it runs past 24 hours of play, longer than a check runs");
  }
  VerifyReport report;
  report.heading = script.heading;
  Replay(std::move(script), report);
  return report;
}

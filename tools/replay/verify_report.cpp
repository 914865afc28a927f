// The check's report as text lines and as JSON.
#include "tools/replay/verify_report.h"

#include <nlohmann/json.hpp>

#include "core/settings.h"

namespace {

using Json = nlohmann::ordered_json;

std::string ClaimWords(const GameClaim& claim) {
  return "difficulty " + std::to_string(claim.difficulty) + ", speed " +
         std::to_string(claim.speed) + ", score " + std::to_string(claim.score) + ", level " +
         std::to_string(claim.level) + ", frames " + std::to_string(claim.frames) + ", rank " +
         std::to_string(claim.rank) + ", name \"" + claim.name + "\"";
}

// Number is the game's place in the report, counted from 1. A line of 0 means there is no line to
// name, so the bracketed part is left out.
std::string GameLine(std::size_t number, const GameCheck& game) {
  std::string line = "game " + std::to_string(number);
  if (game.line != 0) line += " (line " + std::to_string(game.line) + ")";
  if (game.Holds()) return line + ": holds: " + ClaimWords(*game.claimed) + "\n";
  // The order of these tests matters: a game without a claim is described by its replay, which
  // must then be present, and one without a replay by its claim. Only when both exist does the
  // last return set them side by side.
  if (!game.claimed) return line + ": not claimed; replayed " + ClaimWords(*game.replayed) + "\n";
  if (!game.replayed) return line + ": never finished; claimed " + ClaimWords(*game.claimed) + "\n";
  return line + ": does not hold: claimed " + ClaimWords(*game.claimed) + "; replayed " +
         ClaimWords(*game.replayed) + "\n";
}

// A missing claim becomes null, so the keys "claimed" and "replayed" are present for every game.
// The ordered JSON type keeps the members in the order listed here.
Json ClaimJson(const std::optional<GameClaim>& claim) {
  if (!claim) return nullptr;
  return {{"difficulty", claim->difficulty},
          {"speed", claim->speed},
          {"score", claim->score},
          {"level", claim->level},
          {"frames", claim->frames},
          {"rank", claim->rank},
          {"name", claim->name}};
}

// The table's indices start at 1 but JSON arrays at 0, so difficulty 1, rank 1 is found at [0][0]
// in the output.
Json TableJson(const HighScoreTable& table) {
  Json difficulties = Json::array();
  for (int difficulty = 1; difficulty <= difficultyCount; ++difficulty) {
    Json ranks = Json::array();
    for (int rank = 1; rank <= rankCount; ++rank) {
      const HighScoreEntry& entry = table.entries[difficulty][rank];
      // Both inner lists are a string followed by a value, which makes the library build an object
      // here instead of nested arrays.
      ranks.push_back({{"name", std::string(entry.Name())}, {"score", entry.Score()}});
    }
    difficulties.push_back(std::move(ranks));
  }
  return difficulties;
}

}  // namespace

// With no games the result is the verdict's line alone.
std::string ReportLines(const VerifyReport& report) {
  std::string lines;
  for (std::size_t i = 0; i < report.games.size(); ++i) lines += GameLine(i + 1, report.games[i]);
  return lines + VerdictLine(report) + "\n";
}

std::string ReportJson(const VerifyReport& report) {
  Json json;
  json["verdict"] = VerdictName(report.verdict);
  json["status"] = VerdictStatus(report.verdict);
  json["problem"] = report.problem;
  // Both branches are spelled as Json because the conditional operator needs a common type;
  // without a heading the member is null, not left out.
  json["heading"] = report.heading ? Json{{"program", report.heading->program},
                                          {"version", report.heading->version},
                                          {"format", report.heading->format}}
                                   : Json(nullptr);
  json["ending"] = report.ending;
  // Made as an array explicitly, so a report without games gives [] and not null.
  Json games = Json::array();
  for (const GameCheck& game : report.games) {
    games.push_back({{"line", game.line},
                     {"claimed", ClaimJson(game.claimed)},
                     {"replayed", ClaimJson(game.replayed)},
                     {"wrong", game.wrong}});
  }
  json["games"] = std::move(games);
  json["table"] = report.table ? TableJson(*report.table) : Json(nullptr);
  // Names hold whatever bytes the table held: those that are no UTF-8 are
  // shown as U+FFFD.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

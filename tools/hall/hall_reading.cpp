// The table and the recordings, as the hall's page and the game's page ask.
#include "tools/hall/hall_reading.h"

#include <charconv>
#include <optional>
#include <string>

#include "recording/script/recording_heading.h"
#include "tools/hall/answers.h"
#include "tools/hall/content_hash.h"

namespace {

constexpr int difficulties = 3;
constexpr int tableDefault = 10;
constexpr int tableLongest = 100;

// The parameter NAME as a number from LEAST to MOST, FALLBACK when absent;
// none when it is there and no such number.
std::optional<int> NumberParameter(const httplib::Request& request, const char* name, int least,
                                   int most, int fallback) {
  // FALLBACK is not checked against the range, so a caller can pass a value outside it to
  // recognise an absent parameter.
  if (!request.has_param(name)) return fallback;
  const std::string text = request.get_param_value(name);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" parses as 12 and is
  // refused only because end falls short of the text's end. Empty text, a leading space or plus
  // sign, and a number too large for int come back as errors.
  if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

nlohmann::json DifficultyJson(HallStore& store, int difficulty, int limit) {
  nlohmann::json entries = nlohmann::json::array();
  // Entries keep the order in which Best returns them.
  for (const HallEntry& entry : store.Best(difficulty, limit)) entries.push_back(EntryJson(entry));
  return {{"difficulty", difficulty}, {"entries", entries}};
}

}  // namespace

void AnswerHall(const HallSettings& settings, httplib::Response& response) {
  const RecordingHeading heading = ThisProgramsHeading();
  AnswerJson(response, 200,
             {{"hall", "vexa-hall"},
              {"version", heading.version},
              {"format", heading.format},
              {"limits",
               {{"body_bytes", settings.bodyLimit},
                {"session_minutes", settings.sessionLimitMinutes},
                {"sends_per_minute", settings.sendsPerMinute}}}});
}

void AnswerTable(HallStore& store, const httplib::Request& request, httplib::Response& response) {
  const std::optional<int> limit = NumberParameter(request, "limit", 1, tableLongest, tableDefault);
  if (!limit) {
    return AnswerError(response, 400, "bad request",
                       "limit: a number from 1 to " + std::to_string(tableLongest));
  }
  // Here 0 stands for all difficulties and can only mean that the parameter is absent: a request
  // with difficulty=0 is below the least value and gets the 400.
  const std::optional<int> difficulty = NumberParameter(request, "difficulty", 1, difficulties, 0);
  if (!difficulty) return AnswerError(response, 400, "bad request", "difficulty: 1, 2 or 3");
  try {
    // The tables are collected in full before anything is answered, so a StoreError at the third
    // leaves no partial answer. With difficulty=2 the array holds one table, without the parameter
    // three.
    nlohmann::json tables = nlohmann::json::array();
    for (int d = 1; d <= difficulties; ++d) {
      if (*difficulty == 0 || *difficulty == d) tables.push_back(DifficultyJson(store, d, *limit));
    }
    AnswerJson(response, 200, {{"difficulties", tables}});
  } catch (const StoreError& error) {
    AnswerStoreError(response, error);
  }
}

void AnswerRecording(HallStore& store, const httplib::Request& request,
                     httplib::Response& response) {
  // The first capture group of the route's pattern, so the route must have one.
  const std::string hash = request.matches[1];
  try {
    // A malformed name never reaches the store and gets the same 404 as an unknown one.
    const std::optional<std::string> bytes =
        IsContentHash(hash) ? store.Recording(hash) : std::nullopt;
    if (!bytes) return AnswerError(response, 404, "not found", "no recording " + hash);
    response.status = 200;
    response.set_content(*bytes, "text/plain; charset=utf-8");
    // A sender's bytes on the hall's own origin: never taken for a page.
    response.set_header("X-Content-Type-Options", "nosniff");
    // If a browser does render the bytes, this policy loads no resources and runs no scripts.
    response.set_header("Content-Security-Policy", "default-src 'none'; sandbox");
    if (request.get_param_value("download") == "1") {
      // The hash has passed IsContentHash, so it has 64 hex digits: the first 12 exist and cannot
      // break the quoted file name.
      response.set_header("Content-Disposition",
                          "attachment; filename=\"vexa-" + hash.substr(0, 12) + ".vexa\"");
    }
  } catch (const StoreError& error) {
    AnswerStoreError(response, error);
  }
}

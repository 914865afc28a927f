// The hall's JSON answers.
#include "tools/hall/answers.h"

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& document) {
  // Status and body are both set here, so a later call on the same response replaces the earlier
  // answer. The replace handler is needed because dump's default, strict, throws on invalid UTF-8.
  response.status = status;
  // A name's bytes that are not UTF-8 never stop the answer.
  response.set_content(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                       "application/json");
}

void AnswerError(httplib::Response& response, int status, const std::string& kind,
                 const std::string& problem) {
  AnswerJson(response, status, {{"error", kind}, {"problem", problem}});
}

void AnswerRetryLater(httplib::Response& response, int status, const std::string& kind,
                      const std::string& problem, int seconds) {
  AnswerError(response, status, kind, problem);
  // The header carries a delay in seconds, so 30 goes out as "30". AnswerError has already set
  // status and body.
  response.set_header("Retry-After", std::to_string(seconds));
}

void AnswerStoreError(httplib::Response& response, const StoreError& error) {
  if (error.kind() == StoreError::Kind::Full) {
    AnswerError(response, 507, "storage full",
                std::string("the database has no room: nothing was kept (") + error.what() + ")");
    // Without this return the 500 below would overwrite the 507.
    return;
  }
  AnswerError(response, 500, "storage",
              std::string("the database failed: nothing was kept (") + error.what() + ")");
}

nlohmann::json EntryJson(const HallEntry& entry) {
  // Place, date and recording come from the entry itself, the rest from its nested game. Readers
  // of the JSON depend on these keys.
  return {{"place", entry.place},
          {"name", entry.game.name},
          {"difficulty", entry.game.difficulty},
          {"speed", entry.game.speed},
          {"score", entry.game.score},
          {"level", entry.game.level},
          {"frames", entry.game.frames},
          {"date", entry.date},
          {"recording", entry.recording},
          {"game", entry.game.game},
          {"line", entry.game.line}};
}

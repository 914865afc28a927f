// The hall's answers: JSON documents, an error as its kind and exactly what
// is wrong.
#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "store/hall_store.h"

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& document);

// {"error": KIND, "problem": PROBLEM}.
void AnswerError(httplib::Response& response, int status, const std::string& kind,
                 const std::string& problem);

// The same, with Retry-After: how many seconds until a try may succeed.
void AnswerRetryLater(httplib::Response& response, int status, const std::string& kind,
                      const std::string& problem, int seconds);

// A fault of the database: 507 when it has no room, else 500.
void AnswerStoreError(httplib::Response& response, const StoreError& error);

// A game in the hall, as the table and a send's answer show it.
nlohmann::json EntryJson(const HallEntry& entry);

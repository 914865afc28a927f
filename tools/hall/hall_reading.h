// The hall's answers that only read: what it is, its table, a recording.
#pragma once

#include <httplib.h>

#include "store/hall_store.h"
#include "tools/hall/hall_settings.h"

// GET /api/hall: that a hall serves this page, and its limits.
void AnswerHall(const HallSettings& settings, httplib::Response& response);

// GET /api/table?difficulty=D&limit=N.
void AnswerTable(HallStore& store, const httplib::Request& request, httplib::Response& response);

// GET /api/recordings/HASH, with ?download=1 as an attachment.
void AnswerRecording(HallStore& store, const httplib::Request& request,
                     httplib::Response& response);

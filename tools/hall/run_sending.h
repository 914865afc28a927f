// POST /api/runs: a sent recording checked, its proven games kept, and the
// answer that says what entered and where, or exactly why nothing did.
#pragma once

#include <httplib.h>

#include <string>

#include "store/hall_store.h"
#include "tools/hall/confined_run.h"
#include "tools/hall/hall_settings.h"
#include "tools/hall/verifier_pool.h"

class RunSending {
 public:
  RunSending(const HallSettings& settings, HallStore& store);
  // The body is read here, as it comes, never past the limit.
  void Answer(const httplib::Request& request, httplib::Response& response,
              const httplib::ContentReader& body);

 private:
  // The checks' limits follow from the longest session the hall takes.
  ConfinedLimits CheckLimits() const;
  // Answers the recording once it holds and enters; the hall's answer to it.
  void AnswerRecording(const std::string& recording, std::int64_t now, httplib::Response& response);

  const HallSettings& settings_;
  HallStore& store_;
  VerifierPool pool_;
};

// A screen that is never shown, a virtual clock and key events from a list:
// the backend of vexa-replay and the tests. Everything runs exactly the same
// on every host.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "machine/backend.h"
#include "recording/script/script_event.h"
#include "recording/script/script_feed.h"

class HeadlessBackend : public Backend {
 public:
  // Events in time order; equal times keep their order. Key events go in
  // through the keyboard's door; a quit event throws QuitRequest, as a
  // closed window does.
  void Schedule(std::vector<ScriptEvent> script);
  // The clock may not pass this time: the program ends with status 3.
  void StopAfter(std::uint32_t limitMs, std::uint32_t lastLineMs);

  // Called after every Delay has advanced the clock.
  std::function<void(std::uint32_t)> onDelay;
  // Called for every shot event.
  std::function<void(const std::string&)> onShot;

  bool OpenScreen(std::string& failure) override;
  void CloseScreen() override {}
  std::uint32_t NowMs() override { return clock; }
  void SleepUntil(std::uint32_t ms) override;
  void WaitPass() override;
  bool ConsoleInColour() override { return false; }
  void GameEnded(const GameClaim& claim) override { gamesEnded.push_back(claim); }

  // The games the run has finished so far, in order.
  const std::vector<GameClaim>& GamesEnded() const { return gamesEnded; }
  // Whether the run stopped at a recording's `end`, or past its last line.
  bool ReachedEnd() const { return reachedEnd; }
  bool RanOut() const { return ranOut; }
  // Says nothing on standard error when the run stops at either.
  bool quiet = false;

 private:
  void AdvanceTo(std::uint32_t ms);
  void Take(const ScriptEvent& event);

  std::uint32_t clock = 0;
  ScriptFeed feed;
  std::optional<std::uint32_t> stopLimit;
  std::uint32_t lastLine = 0;
  std::vector<GameClaim> gamesEnded;
  bool reachedEnd = false;
  bool ranOut = false;
};

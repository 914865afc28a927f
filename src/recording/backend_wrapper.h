// A backend around another, the live one: everything goes through to it
// but what the wrapper changes (the recorder and the playback change the
// passes).
#pragma once

#include <cstdint>
#include <string>

#include "machine/backend.h"

class BackendWrapper : public Backend {
 public:
  explicit BackendWrapper(Backend& liveBackend) : live(liveBackend) {}

  bool OpenScreen(std::string& failure) override { return live.OpenScreen(failure); }
  void CloseScreen() override { live.CloseScreen(); }
  std::uint32_t NowMs() override { return live.NowMs(); }
  void SleepUntil(std::uint32_t ms) override { live.SleepUntil(ms); }
  void WaitPass() override { live.WaitPass(); }
  bool ConsoleInColour() override { return live.ConsoleInColour(); }
  void ShowWatchPlace(const std::string& place) override { live.ShowWatchPlace(place); }
  void GameEnded(const GameClaim& claim) override { live.GameEnded(claim); }
  bool ConsoleShown() override { return live.ConsoleShown(); }

 protected:
  Backend& live;
};

// The passes of a program as the recorder and the playback meet them: a
// live window with key events coming in during chosen passes, steps of
// Delay and wait passes, and what the program can see after each.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "machine/backend.h"
#include "machine/console.h"
#include "machine/keyboard.h"
#include "recording/script/script_reader.h"

// A live window: a real clock of its own, and in some passes key events
// (or a quit, or a screenshot) coming in.
class LiveWindow : public Backend {
 public:
  std::map<int, std::function<void()>> duringPass;  // by pass number, from 0

  bool OpenScreen(std::string&) override { return true; }
  void CloseScreen() override {}
  std::uint32_t NowMs() override { return now; }
  void SleepUntil(std::uint32_t ms) override {
    now = std::max(now, ms) + 3;  // a real sleep ends a little late
    Happen();
  }
  void WaitPass() override {
    now += 7;  // a wait pass sleeps on events, far longer than 1 ms
    Happen();
  }
  bool ConsoleInColour() override { return false; }

 private:
  void Happen() {
    const auto found = duringPass.find(passes++);
    if (found != duringPass.end()) found->second();
  }
  std::uint32_t now = 0;
  int passes = 0;
};

// frame5: a game frame's Delay, with the frame under way.
enum class Step { delay0, delay5, delay20, waitPass, frame5 };

inline void Take(Step step) {
  switch (step) {
    case Step::delay0:
      Delay(0);
      break;
    case Step::delay5:
      Delay(5);
      break;
    case Step::delay20:
      Delay(20);
      break;
    case Step::waitPass:
      WaitPass();
      break;
    case Step::frame5:
      SetFrameUnderWay(true);
      Delay(5);
      SetFrameUnderWay(false);
      break;
  }
}

// What the program can see after a pass: the keys held, the characters
// waiting, whether the pass asked for the pause box or told it to stop.
struct Seen {
  std::string held;
  std::string buffered;
  bool pause = false;
  bool quit = false;
  bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << "{held " << seen.held << ", buffered " << testing::PrintToString(seen.buffered)
             << (seen.pause ? ", pause" : "") << (seen.quit ? ", quit}" : "}");
}

// Takes the steps up to the one that stops the program.
inline std::vector<Seen> Run(const std::vector<Step>& steps) {
  std::vector<Seen> seen;
  for (const Step step : steps) {
    Seen after;
    try {
      Take(step);
    } catch (const QuitRequest&) {
      after.quit = true;
    }
    for (int code = 0; code < 128; ++code) {
      if (KeyHeld(static_cast<std::uint16_t>(code))) after.held += std::to_string(code) + " ";
    }
    KeyboardBuffer waiting = keyboardBuffer;
    while (!waiting.Empty()) after.buffered += waiting.Pop();
    after.pause = TakePauseRequest();
    seen.push_back(after);
    if (after.quit) break;
  }
  return seen;
}

// A recording's text as the playback takes it.
inline ReplayScript ReadRecording(const std::string& text) {
  std::istringstream in(text);
  ReplayScript script;
  std::string error;
  EXPECT_TRUE(ParseScript(in, script, error)) << error;
  return script;
}

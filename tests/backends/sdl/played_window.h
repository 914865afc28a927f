// The whole program in the window backend on SDL's dummy video driver,
// played by a list of steps: between two waits of the program each step
// looks whether its moment has come, then acts (presses keys and buttons
// through SDL, as a player would). What the screen shows is read from the
// framebuffer.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/sdl_backend.h"
#include "frontend/main_list.h"
#include "game/play.h"
#include "host/quit_flag.h"
#include "machine/graphics.h"
#include "scores/highscore_file.h"
#include "scores/highscores.h"
#include "shell/program.h"
#include "shell/recorded_runs.h"
#include "support/fresh_program.h"
#include "support/host.h"
#include "test_keyboard.h"

struct PlayStep {
  std::string what;             // the moment waited for, for the failure message
  std::function<bool()> ready;  // whether it has come
  std::function<void()> act;    // done once, when it has
};

class PlayedWindow : public SdlBackend {
 public:
  explicit PlayedWindow(WindowOptions chosen) : SdlBackend(std::move(chosen), TestKeyboard::Read) {}

  // Runs the program until the steps are done (then closes it) or one waits
  // longer than the limit; returns the step not reached, or "".
  std::string Play(std::vector<PlayStep> playSteps) {
    steps = std::move(playSteps);
    next = 0;
    stepStart = std::chrono::steady_clock::now();
    status = RunProgram();
    return next < steps.size() ? steps[next].what : "";
  }
  // The same, recorded into the file, with a program that leaves by itself
  // after the last step (or is closed when it has not within the limit:
  // "the program's own end").
  std::string PlayRecordedToItsEnd(std::vector<PlayStep> playSteps, const std::string& recording) {
    steps = std::move(playSteps);
    next = 0;
    quitWhenDone = false;
    stepStart = std::chrono::steady_clock::now();
    status = RunRecorded(*this, recording);
    if (next < steps.size()) return steps[next].what;
    return endedByLimit ? "the program's own end" : "";
  }
  int Status() const { return status; }

  void SleepUntil(std::uint32_t ms) override {
    Look();
    SdlBackend::SleepUntil(ms);
  }
  void WaitPass() override {
    Look();
    SdlBackend::WaitPass();
  }

 private:
  static constexpr auto stepLimit = std::chrono::seconds(20);

  void Look() {
    const auto now = std::chrono::steady_clock::now();
    if (next >= steps.size()) {
      if (!quitWhenDone && now - stepStart > stepLimit && !endedByLimit) {
        endedByLimit = true;
        RequestQuit();
      }
      return;
    }
    if (steps[next].ready()) {
      if (steps[next].act) steps[next].act();
      ++next;
      stepStart = now;
      if (next == steps.size() && quitWhenDone) RequestQuit();
    } else if (now - stepStart > stepLimit) {
      RequestQuit();
    }
  }

  std::vector<PlayStep> steps;
  std::size_t next = 0;
  std::chrono::steady_clock::time_point stepStart;
  bool quitWhenDone = true;
  bool endedByLimit = false;
  int status = -1;
};

// A fresh program about to start in a played window, keeping its scores in
// a scratch directory.
class PlayedWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    graph = GraphicsDevice{};  // start-up opens it
    ResetKeyboard();
    TestKeyboard::held = {};
    // A window script runs these on a display of its own, in real windows.
    const char* const driver = std::getenv("VEXA_PLAYED_VIDEO_DRIVER");
    SetEnvironment("SDL_VIDEODRIVER", driver != nullptr ? driver : "dummy");
    // The dummy driver gives no window the keyboard, and without it SDL
    // holds back every controller press.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    scores = std::filesystem::temp_directory_path() /
             ("vexa-played-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scores);
    std::filesystem::create_directories(scores);
    SetHighScoreDirectory(scores.string());
  }
  void TearDown() override {
    window.reset();
    SetHighScoreDirectory("");
    std::filesystem::remove_all(scores);
    FreshProgram();
  }

  PlayedWindow& OpenWindow(WindowOptions options = {}) {
    window = std::make_unique<PlayedWindow>(std::move(options));
    UseBackend(*window);
    return *window;
  }

  static void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    TestKeyboard::Push(type, scancode, mod);
  }
  static void PushFocusLoss() {
    TestKeyboard::held = {};  // SDL lets go of every key as the focus goes
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
  }

  // What the screen shows.
  static bool RowIs(int y, int x0, int x1, std::uint8_t colour) {
    for (int x = x0; x <= x1; ++x) {
      if (graph.Pixel(x, y) != colour) return false;
    }
    return true;
  }
  static bool PauseBoxShown() { return graph.IsOpen() && RowIs(1, 221, 419, 9); }
  static bool NameEntryShown() { return graph.IsOpen() && RowIs(72, 171, 469, 9); }
  // The menu item drawn in the highlight's brown, or -1.
  static int Highlighted() {
    if (!graph.IsOpen() || game.playing) return -1;
    int found = -1;
    for (int item = 0; item < 8; ++item) {
      const int row = MenuItemRow(static_cast<std::uint8_t>(item));
      for (int x = 20; x < 230 && found != item; ++x) {
        if (graph.Pixel(x, row) == 6 || graph.Pixel(x, row - 1) == 6) {
          if (found >= 0) return -1;
          found = item;
        }
      }
    }
    return found;
  }

  std::filesystem::path scores;
  std::unique_ptr<PlayedWindow> window;
};

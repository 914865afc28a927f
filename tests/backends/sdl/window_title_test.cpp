// The title bar's notice: shown for two seconds, then the window's own
// title again, the latest one a playback gave it meanwhile.
#include "backends/sdl/window_title.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "sdl_window_fixture.h"

namespace {

using std::chrono::milliseconds;

class WindowTitleTest : public DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    shown = SDL_CreateWindow("", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(shown, nullptr) << SDL_GetError();
    title.Open(shown);
  }
  void TearDown() override { SDL_DestroyWindow(shown); }

  std::string Shown() const { return SDL_GetWindowTitle(shown); }

  SDL_Window* shown = nullptr;
  WindowTitle title;
};

TEST_F(WindowTitleTest, ANoticeForTwoSecondsThenTheOwnTitle) {
  EXPECT_EQ(Shown(), "VEXA");
  const auto now = WindowTitle::Clock::now();
  title.Notice("vexa-0001.png saved in /tmp", now);
  EXPECT_EQ(Shown(), "VEXA: vexa-0001.png saved in /tmp");
  title.Tick(now + milliseconds(1999));
  EXPECT_EQ(Shown(), "VEXA: vexa-0001.png saved in /tmp");
  title.Tick(now + milliseconds(2000));
  EXPECT_EQ(Shown(), "VEXA");
}

TEST_F(WindowTitleTest, AnOwnTitleGivenDuringTheNoticeComesAfterIt) {
  const auto now = WindowTitle::Clock::now();
  title.Own("VEXA: game 1, 0:05 of 1:00");
  title.Notice("vexa-0002.png saved in /tmp", now);
  title.Own("VEXA: game 1, 0:06 of 1:00");
  EXPECT_EQ(Shown(), "VEXA: vexa-0002.png saved in /tmp");
  // A second picture keeps the notice up two seconds from it.
  title.Notice("vexa-0003.png saved in /tmp", now + milliseconds(1500));
  title.Tick(now + milliseconds(2500));
  EXPECT_EQ(Shown(), "VEXA: vexa-0003.png saved in /tmp");
  title.Tick(now + milliseconds(3500));
  EXPECT_EQ(Shown(), "VEXA: game 1, 0:06 of 1:00");
  title.Own("VEXA: game 1, 0:07 of 1:00");
  EXPECT_EQ(Shown(), "VEXA: game 1, 0:07 of 1:00");
}

}  // namespace

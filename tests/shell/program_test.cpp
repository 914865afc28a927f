// Start-up and shutdown around the menu: their order, a screen that fails to
// open, and a quit from anywhere.
#include "shell/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "support/fresh_program.h"
#include "support/scratch_directory.h"

namespace {

// The headless screen, failing to open or stopped at the first frame.
class TroubledBackend : public HeadlessBackend {
 public:
  bool screenFails = false;
  bool OpenScreen(std::string& failure) override {
    failure = "no screen here";
    return !screenFails;
  }
  void SleepUntil(std::uint32_t) override { throw QuitRequest{}; }
};

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    RemoveKeyHook();
    graph = GraphicsDevice{};
    UseBackend(backend);
  }

  ScratchDirectory directory;
  TroubledBackend backend;
};

constexpr const char* created =
    "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....";

}  // namespace

TEST_F(ProgramTest, ScreenThatFailsEndsWithOneBeforeTheKeyHookAndTheSave) {
  backend.screenFails = true;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunProgram();
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "no screen here\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(console,
            std::string(created) + "\nBGI Error: Graphics not initialized (use InitGraph)\n");
  KeyEvent(0x01, "");
  EXPECT_FALSE(KeyHeld(keyEsc)) << "the key hook was installed";
  // Created by the load, which comes first, and never saved again.
  EXPECT_EQ(std::filesystem::file_size("vexa.dat"), 390u);
}

TEST_F(ProgramTest, QuitFromTheMenuLeavesTheNormalWay) {
  testing::internal::CaptureStdout();
  const int status = RunProgram();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            std::string(created) + "\nsubor vytvoreny....\n");
  KeyEvent(0x01, "");
  EXPECT_FALSE(KeyHeld(keyEsc)) << "the key hook was left installed";
  EXPECT_FALSE(graph.IsOpen());
}

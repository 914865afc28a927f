// What a playback ended by force (kill -9) leaves in the temporary folder,
// its private directory with the recording's table, is swept by the next
// playback once its process has ended; nothing else there is touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "shell/recorded_runs.h"
#include "support/child_process.h"
#include "support/fresh_program.h"
#include "support/host.h"
#include "support/replay_run.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
long EndedProcess() {
  const pid_t child = ForkRunning([] {});
  EXPECT_EQ(WaitForChild(child), 0);
  return child;
}

}  // namespace

TEST(PlaybackSweep, TheDirectoriesOfEndedPlaybacksGoAndNothingElse) {
  HeadlessBackend& live = FreshProgram();
  RemoveKeyHook();
  graph = GraphicsDevice{};
  ScratchDirectory directory;
  const fs::path temporary = directory.Path() / "tmp";
  fs::create_directories(temporary);
  SetEnvironment("TMPDIR", temporary.c_str());

  // Made by a process that has ended, by one that runs (the test's parent),
  // and names of other kinds, whoever made them.
  const std::string ended = std::to_string(EndedProcess());
  const std::string dead = "vexa-play.tmp-" + ended + "-0";
  const std::string staying[] = {
      "vexa-play.tmp-" + std::to_string(::getppid()) + "-0",
      "vexa-play.tmp-",
      "vexa-play.tmp-x-0",
      "vexa-play-12345",
      "other.tmp-" + ended + "-0",
  };
  fs::create_directories(temporary / dead);
  WriteWholeFile((temporary / dead / "vexa.dat").string(), DefaultTable());
  for (const std::string& name : staying) fs::create_directories(temporary / name);

  WriteWholeFile("quit.vexa", "0 table none\n100 down Down\n130 up Down\n500 quit\n");
  testing::internal::CaptureStdout();
  const int status = RunPlayback(live, "quit.vexa");
  testing::internal::GetCapturedStdout();
  SetEnvironment("TMPDIR", nullptr);
  EXPECT_EQ(status, 0);

  EXPECT_FALSE(fs::exists(temporary / dead));
  for (const std::string& name : staying) EXPECT_TRUE(fs::exists(temporary / name)) << name;
  // The playback's own directory went at its end.
  EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator{}),
            std::ssize(staying));
}

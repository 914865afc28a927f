// vexa --record and --play around a backend: what cannot be written or read,
// and the high-score file by any of its names, is refused before anything
// happens, and a playback runs the recorded
// session from the recording's own table, leaving the working directory and
// the temporary one as they were, and the player's storage untouched.
#include "shell/recorded_runs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "host/processes.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "machine/stored_files.h"
#include "scores/highscore_file.h"
#include "support/fresh_program.h"
#include "support/host.h"
#include "support/players_storage.h"
#include "support/replay_run.h"
#include "support/scratch_directory.h"

namespace {

// This process's playback directories: those of other tests running at the
// same time are theirs.
std::set<std::string> PlaybackDirectories() {
  const std::string own = "vexa-play.tmp-" + std::to_string(OwnProcessId()) + "-";
  std::set<std::string> names;
  for (const auto& item :
       std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
    const std::string name = item.path().filename().string();
    if (name.starts_with(own)) names.insert(name);
  }
  return names;
}

class RecordedRunsTest : public testing::Test {
 protected:
  void SetUp() override {
    HeadlessBackend& fresh = FreshProgram();
    live = &fresh;
    RemoveKeyHook();
    graph = GraphicsDevice{};
  }

  // The run's status, with its console and errors.
  int Run(int (*run)(Backend&, const std::string&), const std::string& path) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = run(*live, path);
    console = testing::internal::GetCapturedStdout();
    errors = testing::internal::GetCapturedStderr();
    return status;
  }

  ScratchDirectory directory;
  HeadlessBackend* live = nullptr;
  std::string console;
  std::string errors;
};

}  // namespace

TEST_F(RecordedRunsTest, ARecordingThatCannotBeWrittenEndsBeforeTheStartUp) {
  EXPECT_EQ(Run(RunRecorded, "missing/session.vexa"), 2);
  EXPECT_EQ(errors, "vexa: missing/session.vexa: No such file or directory\n");
  EXPECT_EQ(console, "");
  EXPECT_FALSE(graph.IsOpen());
}

TEST_F(RecordedRunsTest, TheHighScoreFileNeverTakesTheRecording) {
  // By its name, through --data-dir, by a second name or a link, and,
  // before it exists, by where a link leads: the table stays as it was.
  namespace fs = std::filesystem;
  fs::create_directories("scores");
  fs::create_directories("fresh");
  WriteWholeFile("vexa.dat", DefaultTable());
  WriteWholeFile("scores/vexa.dat", DefaultTable());
  fs::create_hard_link("vexa.dat", "second.vexa");
  const std::string linksMissing = WhyNoSymbolicLinks();
  if (linksMissing.empty()) {
    fs::create_symlink("vexa.dat", "link.vexa");
    fs::create_symlink("fresh/vexa.dat", "ahead.vexa");
  }
  const struct {
    const char* directory;
    std::string path;
    bool link;
  } cases[] = {
      {"", "vexa.dat", false},
      {"", "./vexa.dat", false},
      {"", (fs::current_path() / "vexa.dat").string(), false},
      {"", "second.vexa", false},
      {"scores", "scores/vexa.dat", false},
      {"scores", "fresh/../scores/vexa.dat", false},
      {"fresh", "fresh/vexa.dat", false},
      {"", "link.vexa", true},
      {"fresh", "ahead.vexa", true},
  };
  for (const auto& c : cases) {
    if (c.link && !linksMissing.empty()) continue;
    SCOPED_TRACE(c.path);
    SetHighScoreDirectory(c.directory);
    EXPECT_EQ(Run(RunRecorded, c.path), 2);
    EXPECT_EQ(errors, "vexa: " + c.path +
                          ": is the high-score file; a recording needs a file of its own\n");
    EXPECT_EQ(console, "");
    EXPECT_FALSE(graph.IsOpen());
  }
  EXPECT_EQ(ReadWholeFile("vexa.dat"), DefaultTable());
  EXPECT_EQ(ReadWholeFile("scores/vexa.dat"), DefaultTable());
  EXPECT_FALSE(fs::exists("fresh/vexa.dat"));
  if (!linksMissing.empty()) GTEST_SKIP() << linksMissing;
}

TEST_F(RecordedRunsTest, AMalformedRecordingIsNotPlayed) {
  WriteWholeFile("bad.vexa", "0 table none\n30 down Enter\n20 up Enter\n");
  // Cut off inside its table line: nothing of the session is kept.
  WriteWholeFile("cut.vexa", "0 table none");
  EXPECT_EQ(Run(RunPlayback, "bad.vexa"), 2);
  EXPECT_EQ(errors, "vexa: bad.vexa: line 3: time goes back\n");
  EXPECT_EQ(Run(RunPlayback, "cut.vexa"), 2);
  EXPECT_EQ(errors, "vexa: cut.vexa: line 1: cut off\n");
  EXPECT_EQ(Run(RunPlayback, "none.vexa"), 2);
  EXPECT_EQ(errors, "vexa: none.vexa: No such file or directory\n");
  EXPECT_EQ(console, "");
  EXPECT_FALSE(graph.IsOpen());
}

TEST_F(RecordedRunsTest, APlaybackRunsFromItsOwnTableAndTouchesNothingHere) {
  // The deliveries run with a name entered, from a table whose first
  // NORMALNA rank holds "Ivan".
  std::string table = DefaultTable();
  table.replace(130, 5, std::string("\x04Ivan", 5));
  table[141] = 50;
  std::string hex;
  for (const char ch : table) {
    const char* const digits = "0123456789abcdef";
    hex += digits[static_cast<unsigned char>(ch) >> 4];
    hex += digits[ch & 15];
  }
  const std::string recording =
      "0 table " + hex + "\n" +
      ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/pinned/deliveries.txt");
  WriteWholeFile("session.vexa", recording);
  const std::set<std::string> before = PlaybackDirectories();
  PlayersStorage players;
  UseStoredFiles(players);

  EXPECT_EQ(Run(RunPlayback, "session.vexa"), 0) << errors;
  EXPECT_EQ(players.calls, 0);
  EXPECT_EQ(&ActiveStoredFiles(), &players) << "the player's storage is not back in use";
  UseStoredFiles(DirectoryStorage());

  const ReplayRun replay = RunReplay(recording);
  EXPECT_EQ(console, replay.console);
  // The table was there to read, though the player has none here.
  EXPECT_EQ(console, "VEXA v 0.53\nsubor vytvoreny....\n");
  EXPECT_FALSE(std::filesystem::exists("vexa.dat"));
  EXPECT_EQ(PlaybackDirectories(), before);
  InstallKeyHook();
  KeyEvent(0x01, "");
  EXPECT_TRUE(KeyHeld(keyEsc)) << "the playback's door is still in the way";
}

TEST_F(RecordedRunsTest, APlaybackStopsAtTheEndOfACopySavedPartWay) {
  // The window's two games, saved as the page does after the first.
  const std::string text =
      ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/recordings/claimed.vexa");
  const std::size_t cut = text.find('\n', text.find(" claim ")) + 1;
  WriteWholeFile("partway.vexa", text.substr(0, cut) + "33000 end\n");
  const std::set<std::string> before = PlaybackDirectories();

  EXPECT_EQ(Run(RunPlayback, "partway.vexa"), 0) << errors;
  EXPECT_EQ(errors, "recording saved at 33000 ms, the session going on; 1 game finished\n");
  EXPECT_EQ(PlaybackDirectories(), before);
  EXPECT_FALSE(std::filesystem::exists("vexa.dat"));
}

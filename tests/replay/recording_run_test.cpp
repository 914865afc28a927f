// The lines a recording adds to a script, through the whole program: the
// table it starts from, laid out where no vexa.dat is (a player's own is
// never replaced), and the quit that ends a session the normal way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/host.h"
#include "support/replay_run.h"

namespace {

// The default table with another name at the top of LAHKA.
std::string Table(const std::string& firstName) {
  std::string table = DefaultTable();
  table[0] = static_cast<char>(firstName.size());
  table.replace(1, firstName.size(), firstName);
  return table;
}

std::string Hex(const std::string& bytes) {
  std::string hex;
  for (const char ch : bytes) {
    const char* const digits = "0123456789abcdef";
    hex += digits[static_cast<unsigned char>(ch) >> 4];
    hex += digits[ch & 15];
  }
  return hex;
}

void LayOutOld(const std::string& directory) {
  WriteWholeFile(directory + "/vexa.dat", Table("Old"));
}

}  // namespace

TEST(RecordingRun, TheTableIsLaidOutWhereThereIsNoFile) {
  const std::string table = Table("Zuzka");
  const ReplayRun run = RunReplay("0 table " + Hex(table) + "\n" + leaveAtOnce);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console, "VEXA v 0.53\nsubor vytvoreny....\n");
  EXPECT_EQ(run.ReadFile("vexa.dat"), table);
}

TEST(RecordingRun, NoTableFileStartsAsWithoutOne) {
  const ReplayRun run = RunReplay(std::string("0 table none\n") + leaveAtOnce);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console,
            "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....\n"
            "subor vytvoreny....\n");
  EXPECT_EQ(run.ReadFile("vexa.dat"), DefaultTable());
}

TEST(RecordingRun, AHighScoreFileThereIsNeverReplaced) {
  // A player's table where the recording is run, or anything else of that
  // name: refused before anything is written, whatever the recording's own
  // table, the trace not even begun.
  namespace fs = std::filesystem;
  const std::string linksMissing = WhyNoSymbolicLinks();
  const struct {
    const char* label;
    std::function<void(const std::string&)> layOut;
    bool link;
  } places[] = {
      {"a file", LayOutOld, false},
      {"a directory",
       [](const std::string& directory) { fs::create_directory(directory + "/vexa.dat"); }, false},
      {"a link to a file",
       [](const std::string& directory) {
         WriteWholeFile(directory + "/scores", Table("Old"));
         fs::create_symlink("scores", directory + "/vexa.dat");
       },
       true},
      {"a link to nothing",
       [](const std::string& directory) { fs::create_symlink("scores", directory + "/vexa.dat"); },
       true},
  };
  for (const auto& place : places) {
    if (place.link && !linksMissing.empty()) continue;
    for (const std::string& table : {Hex(Table("Zuzka")), std::string("none")}) {
      SCOPED_TRACE(std::string(place.label) + " and table " + table.substr(0, 4));
      const ReplayRun run = RunReplay("0 table " + table + "\n" + leaveAtOnce, place.layOut);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.errors,
                "./vexa.dat: already there; a recording starts from its own table, so it runs "
                "only where there is none\n");
      EXPECT_EQ(run.console, "");
      EXPECT_FALSE(fs::exists(run.directory + "/trace.jsonl"));
      if (fs::is_regular_file(run.directory + "/vexa.dat")) {
        EXPECT_EQ(run.ReadFile("vexa.dat"), Table("Old"));
      }
      EXPECT_FALSE(fs::exists(run.directory + "/scores") && run.ReadFile("scores") != Table("Old"));
    }
  }
  if (!linksMissing.empty()) GTEST_SKIP() << linksMissing;
}

TEST(RecordingRun, ATableThatIsNoWholeFileTouchesNothing) {
  const ReplayRun run = RunReplay(std::string("0 table 0470727500\n") + leaveAtOnce, LayOutOld);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors, "script.txt: line 1: a table is 390 bytes\n");
  EXPECT_EQ(run.console, "");
  EXPECT_EQ(run.ReadFile("vexa.dat"), Table("Old"));
}

TEST(RecordingRun, AQuitLeavesTheNormalWayAtItsPass) {
  const ReplayRun run = RunReplay("0 table none\n100 down Down\n130 up Down\n500 quit\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console,
            "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....\n"
            "subor vytvoreny....\n");
  ASSERT_FALSE(run.trace.empty());
  // The menu pass that reaches 500 ms stops there, before its trace line.
  EXPECT_EQ(run.trace.back().substr(0, 10), "{\"t\":480,\"");
}

// Sessions recorded live, in the window and in the page, with what the live
// run printed and left in vexa.dat: their replays say and leave the same.
class RecordedSession : public testing::TestWithParam<std::string> {};

TEST_P(RecordedSession, ReplaysAsItWasPlayed) {
  const std::string fixture = std::string(VEXA_FIXTURES_DIR) + "/recordings/" + GetParam();
  const ReplayRun run = RunReplay(ReadWholeFile(fixture + ".vexa"));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console, ReadWholeFile(fixture + ".console.txt"));
  EXPECT_EQ(run.ReadFile("vexa.dat"), ReadWholeFile(fixture + ".vexa.dat"));
}

INSTANTIATE_TEST_SUITE_P(Live, RecordedSession, testing::Values("window", "page"));

// A session that ended while a line was being written: the lines before it
// are the session, the unfinished one is said and left out. Lines and
// scripts past their limits are refused by their line, nothing touched.
TEST(RecordingRun, WhatACutOffRecordingKeptIsReplayed) {
  struct Case {
    std::string text;
    int status;
    const char* errors;
  };
  const std::string recorded = std::string("0 table none\n") + leaveAtOnce;
  for (const Case& c :
       {Case{recorded + "500 do", 0, "script.txt: line 8: cut off part way, left out\n"},
        {recorded + "5000 down Enter", 0, "script.txt: line 8: cut off part way, left out\n"},
        {recorded, 0, ""},
        {recorded + "500 type " + std::string(70000, 'a') + "\n", 2,
         "script.txt: line 8: the line is longer than 64 KiB\n"}}) {
    SCOPED_TRACE(c.text.substr(c.text.size() - 20));
    // A refused one is shown an old table to leave alone; a replayed one
    // runs where there is none, as every recording does.
    const ReplayRun run = RunReplay(c.text, c.status == 0 ? nullptr : LayOutOld);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.errors, c.errors);
    if (c.status == 0) {
      EXPECT_EQ(run.console,
                "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....\n"
                "subor vytvoreny....\n");
    } else {
      EXPECT_EQ(run.console, "");
      EXPECT_EQ(run.ReadFile("vexa.dat"), Table("Old"));
    }
  }
}

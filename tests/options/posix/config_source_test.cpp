// Config files that are no small regular file: each reported in one line
// and read as no file at all, never a crash, a wait or a growth without end.
// Each read runs in a child, so that a fault ends only the child.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "options/config_file.h"
#include "sdl_names.h"
#include "support/child_process.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// The warnings of reading path in a child: its status and what it wrote.
std::pair<int, std::string> ReadInChild(const fs::path& path, const fs::path& report) {
  const pid_t child = ForkRunning([&] {
#ifndef __SANITIZE_ADDRESS__
    // A reader without a limit dies here soon, not by the machine's memory.
    const rlimit limit{std::size_t{1} << 30, std::size_t{1} << 30};
    ::setrlimit(RLIMIT_DATA, &limit);
#endif
    Options options;
    std::ostringstream warnings;
    ReadConfigFile(path.string(), false, SdlNames(), options, warnings);
    // The defaults stand: nothing of a refused file is applied.
    std::ofstream(report) << warnings.str() << "scale " << options.window.scale << '\n';
  });
  const int status = WaitForChild(child, std::chrono::seconds(20));
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  return {status, text.str()};
}

TEST(ConfigSource, WhatIsNoSmallRegularFileIsReportedAndIgnored) {
  ScratchDirectory scratch;
  const fs::path here = scratch.Path();
  fs::create_directory(here / "directory.toml");
  ASSERT_EQ(::mkfifo((here / "fifo.toml").c_str(), 0600), 0);
  {
    // Valid all through, one byte too many.
    std::ofstream big(here / "big.toml");
    const std::string entry = "[window]\nscale = 3\n";
    big << entry << std::string((std::size_t{1} << 20) - entry.size() + 1, '\n');
  }
  {
    std::ofstream largest(here / "largest.toml");
    const std::string entry = "[window]\nscale = 3\n";
    largest << entry << std::string((std::size_t{1} << 20) - entry.size(), '\n');
  }
  const struct {
    fs::path path;
    std::string told;
  } cases[] = {
      {here / "directory.toml", ": a directory, not a file; ignored\nscale 2\n"},
      {here / "fifo.toml", ": not a regular file; ignored\nscale 2\n"},
      {"/dev/zero", ": not a regular file; ignored\nscale 2\n"},
      {here / "big.toml", ": larger than 1 MiB; ignored\nscale 2\n"},
      {here / "largest.toml", "scale 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto [status, told] = ReadInChild(c.path, here / "report.txt");
    EXPECT_EQ(status, 0);
    const std::string expected =
        c.told.starts_with(":") ? "vexa: " + c.path.string() + c.told : c.told;
    EXPECT_EQ(told, expected);
    fs::remove(here / "report.txt");
  }
}

}  // namespace

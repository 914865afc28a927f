// A program run in a child process with no more rights than a check needs:
// limits on its CPU time, memory, file size, open files and processes, a
// fresh empty directory of its own as its working directory, no network,
// and a deadline after which it is killed.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct ConfinedLimits {
  int cpuSeconds = 30;
  std::uint64_t memoryBytes = 512ull * 1024 * 1024;
  std::uint64_t fileBytes = 16ull * 1024 * 1024;
  int openFiles = 32;
  std::chrono::milliseconds wall{60000};
  std::size_t outputBytes = 8 * 1024 * 1024;
};

// The program and its arguments; the one file it is given is laid in its
// directory under FILE_NAME before it starts, and the directory is removed
// after.
struct ConfinedCommand {
  std::string program;
  std::vector<std::string> arguments;
  std::string fileName;
  std::string fileBytes;
};

struct ConfinedResult {
  enum class End {
    exited,      // status holds its exit status
    signalled,   // killed by a signal: a limit of CPU time or memory, or a crash
    overTime,    // killed at the wall-time deadline
    overOutput,  // killed for writing more than the output's limit
    notStarted,  // no child: problem says why
  };
  End end = End::notStarted;
  int status = 0;
  std::string output;   // its standard output
  std::string problem;  // for notStarted
};

ConfinedResult RunConfined(const ConfinedCommand& command, const ConfinedLimits& limits);

// How the child is kept off the network on this host: "a network namespace
// of its own and a system call filter" where the host permits one, else "a
// system call filter refusing every socket but a local one". Asked once at
// start.
std::string NetworkConfinement();

// Whole processes for the tests that need one: a program started in a
// directory, or a piece of the test itself run apart and stopped at will.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// No time limit: the run ends when the program does.
inline constexpr std::chrono::milliseconds noLimit{0};
// The status of a run still going at its limit (it is killed then).
inline constexpr int outlivedItsLimit = -1;

// POSIX hosts only (tests/*/posix): runs body in a forked copy of this process, which ends when
// body returns (status 0) or ends the program (its status). Returns the child's number.
pid_t ForkRunning(const std::function<void()>& body);

// POSIX hosts only: waits for a child: its exit status, 128 + the signal's number when a signal
// ended it, or outlivedItsLimit.
int WaitForChild(pid_t child, std::chrono::milliseconds limit = noLimit);

// Runs the program argv[0] with its arguments in directory, its standard
// output and error going to console.txt and errors.txt there. inChild runs
// just before the program starts, to change its streams, limits or user
// (POSIX hosts only).
int RunChild(const std::string& directory, const std::vector<std::string>& argv,
             const std::function<void()>& inChild = {}, std::chrono::milliseconds limit = noLimit);

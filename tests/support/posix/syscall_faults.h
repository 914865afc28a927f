// Faults injected into system calls, as a disk or a file system would give
// them: for a forked child only, since they last as long as the process.
#pragma once

#include <cstdint>

// From now on, in this process and every program it starts, the system call
// number fails with error instead of running; with a mask, only the calls
// whose argument argument has every bit of mask set. False where the system
// has no such filters (the caller skips its test then).
bool FailSystemCall(long number, int error, int argument = 0, std::uint32_t mask = 0);

// Whether FailSystemCall works here (tried in a child).
bool CanFailSystemCalls();

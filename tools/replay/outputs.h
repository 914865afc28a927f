// The runner's own outputs: the trace and the screenshots.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "machine/palette.h"

// The exit status of a run whose trace or screenshot cannot be written: the
// run stops there, as past its script, with the reason on standard error.
inline constexpr int outputFailureStatus = 4;

class ReplayOutputs {
 public:
  // The shots show the framebuffer in these colours.
  ReplayOutputs(std::string shotsFolder, const Palette& shotColours)
      : shotsDir(std::move(shotsFolder)), colours(shotColours) {}
  ~ReplayOutputs();
  ReplayOutputs(const ReplayOutputs&) = delete;
  ReplayOutputs& operator=(const ReplayOutputs&) = delete;

  // Starts the trace at path; false, with the reason told, when it cannot.
  bool OpenTrace(const std::string& path);
  bool Tracing() const { return trace != nullptr; }
  // The trace line of the Delay that ended at time t.
  void WriteTraceLine(std::uint32_t t);
  // The screen as it stands, to DIR/NAME.png.
  void WriteShot(const std::string& name);
  // Ends the trace; false when anything the run wrote did not reach its file.
  bool Finish();

 private:
  [[noreturn]] void Fail(const std::string& path);
  void Tell(const std::string& path) const;

  std::string shotsDir;
  const Palette& colours;
  std::string tracePath;
  std::vector<char> traceBuffer;  // the trace is closed before it goes
  std::string line;               // of the last frame: its room serves the next
  std::FILE* trace = nullptr;
  bool failed = false;
};

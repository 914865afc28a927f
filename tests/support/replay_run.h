// Runs vexa-replay as a separate process in a fresh directory, for the
// end-to-end tests: script in; exit status, console, trace and files out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/png_reader.h"

struct ReplayRun {
  int status = -1;
  std::string console;             // standard output
  std::string errors;              // standard error
  std::vector<std::string> trace;  // one JSON line per Delay
  std::string directory;           // where it ran: vexa.dat and shots are here

  std::string ReadFile(const std::string& name) const;  // empty when missing
  RgbImage ReadShot(const std::string& name) const;     // the shot NAME.png
};

// Writes the script into a new temporary directory, lets prepare lay out
// files there (an old vexa.dat, say), and runs vexa-replay there with a trace.
ReplayRun RunReplay(const std::string& script,
                    const std::function<void(const std::string& directory)>& prepare = {});

void WriteWholeFile(const std::string& path, const std::string& bytes);

std::string ReadWholeFile(const std::string& path);

// Compares two trace lines as JSON: numbers as doubles, everything else as
// text. Returns an empty string when equal, else where they first differ.
std::string TraceDifference(const std::string& expected, const std::string& actual);

// Runs vexa-replay as a separate process in a fresh directory, for the
// end-to-end tests: script in; exit status, console, trace and files out.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/png_reader.h"

struct ReplayRun {
  int status = -1;
  std::string console;             // standard output
  std::string errors;              // standard error
  std::vector<std::string> trace;  // one JSON line per Delay
  std::string directory;           // where it ran: vexa.dat and shots are here

  std::string ReadFile(const std::string& name) const;  // empty when missing
  RgbImage ReadShot(const std::string& name) const;     // the shot NAME.png
  // The names in the directory, sorted: what a run left there.
  std::vector<std::string> Names() const;
};

// Leaves from the menu at once: KONIEC is confirmed at 400 ms.
inline constexpr const char* leaveAtOnce =
    "100 down Up\n130 up Up\n200 down Esc\n230 up Esc\n400 down Enter\n430 up Enter\n";

// vexa.dat as the program creates it: every rank "pruk" with 0.
std::string DefaultTable();

// How vexa-replay is started: what comes before the script's name, what the
// child changes just before the runner starts (its streams, limits or user),
// and how long it may take (a run still going then has status -1).
struct ReplayOptions {
  std::vector<std::string> arguments{"--trace", "trace.jsonl"};
  std::function<void()> inChild;
  std::chrono::milliseconds limit = noLimit;
};

// The default run (a trace), with the screens and the console in English.
ReplayOptions InEnglish();

// Writes the script into a new temporary directory, lets prepare lay out
// files there (an old vexa.dat, say), and runs vexa-replay there, with a
// trace unless the options say otherwise.
ReplayRun RunReplay(const std::string& script,
                    const std::function<void(const std::string& directory)>& prepare = {},
                    const ReplayOptions& options = {});

void WriteWholeFile(const std::string& path, const std::string& bytes);

std::string ReadWholeFile(const std::string& path);

// Compares two trace lines as JSON: numbers as doubles, everything else as
// text. Returns an empty string when equal, else where they first differ.
std::string TraceDifference(const std::string& expected, const std::string& actual);

// A whole trace against the expected text, line by line as TraceDifference
// compares them: empty when equal, else the first line that differs or
// where one of them ends first.
std::string WholeTraceDifference(const std::string& expected,
                                 const std::vector<std::string>& trace);

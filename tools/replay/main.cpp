// vexa-replay: the whole program, headless, driven by a script of key events.
#include <iostream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/standard_output.h"
#include "platform/write_guard.h"
#include "shell/program.h"
#include "shell/script_file.h"
#include "shell/starting_table.h"
#include "tools/replay/outputs.h"

namespace {

// A script's keys stop mattering this long after its last line.
constexpr std::uint32_t scriptGraceMs = 600000;

// Turns the command line into a replay: the script is read, its events are scheduled on a headless
// backend, and the program runs against it. The backend's callbacks pass each delay and shot to
// the outputs. Bad arguments, an unreadable script or a failed starting table end with status 2
// before the program starts.
struct Options {
  std::string tracePath;
  std::string shotsDir = ".";
  std::string scriptPath;
};

int Usage() {
  std::cerr << "usage: vexa-replay [--trace FILE] [--shots DIR] SCRIPT\n";
  return 2;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--trace" || arg == "--shots") && i + 1 < argc) {
      (arg == "--trace" ? options.tracePath : options.shotsDir) = argv[++i];
    } else if (options.scriptPath.empty() && !arg.starts_with("--")) {
      // Only one script is accepted. A second name, an unknown option or a final --trace without
      // its value ends in the usage text.
      options.scriptPath = arg;
    } else {
      return false;
    }
  }
  return !options.scriptPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardOutput();
  GuardWrites();
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();

  ReplayScript script;
  std::string error;
  if (!ReadScriptFile(options.scriptPath, script, error)) {
    std::cerr << error << "\n";
    return 2;
  }

  // Declared before the backend, so it outlives the callbacks that refer to it.
  ReplayOutputs outputs(options.shotsDir);
  if (!options.tracePath.empty() && !outputs.OpenTrace(options.tracePath)) {
    return outputFailureStatus;
  }

  // A recording runs from the high-score file its session found.
  if (script.table && !LayOutStartingTable(*script.table, ".", error)) {
    std::cerr << error << "\n";
    return 2;
  }

  HeadlessBackend backend;
  backend.Schedule(std::move(script.events));
  // A last line at 5000 ms gives a stop time of 605000 ms.
  backend.StopAfter(script.lastLineTime + scriptGraceMs, script.lastLineTime);
  if (outputs.Tracing()) {
    backend.onDelay = [&outputs](std::uint32_t t) { outputs.WriteTraceLine(t); };
  }
  backend.onShot = [&outputs](const std::string& name) { outputs.WriteShot(name); };
  UseBackend(backend);

  const int status = RunProgram();
  // A failed trace or shot outranks the program's own status.
  return outputs.Finish() ? status : outputFailureStatus;
}

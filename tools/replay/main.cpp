// vexa-replay: the whole program, headless, driven by a script of key events.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "backends/headless/headless_backend.h"
#include "core/language.h"
#include "host/files.h"
#include "host/standard_output.h"
#include "host/write_guard.h"
#include "recording/script_file.h"
#include "recording/starting_table.h"
#include "shell/program.h"
#include "tools/replay/outputs.h"

namespace {

// A script's keys stop mattering this long after its last line.
constexpr std::uint32_t scriptGraceMs = 600000;

constexpr int badUsage = 2;

struct Options {
  std::optional<std::string> tracePath;
  std::string shotsDir = ".";
  std::string scriptPath;
  Language language = Language::slovak;
};

int Usage() {
  std::cerr << "usage: vexa-replay [--trace FILE] [--shots DIR] [--language sk|en] SCRIPT\n";
  return badUsage;
}

int Refused(const std::string& why) {
  std::cerr << why << "\n";
  return badUsage;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--trace" && i + 1 < argc) {
      options.tracePath = argv[++i];
    } else if (arg == "--shots" && i + 1 < argc) {
      options.shotsDir = argv[++i];
    } else if (arg == "--language" && i + 1 < argc && LanguageNamed(argv[i + 1])) {
      options.language = *LanguageNamed(argv[++i]);
    } else if (options.scriptPath.empty() && !arg.starts_with("--")) {
      options.scriptPath = arg;
    } else {
      return false;
    }
  }
  return !options.scriptPath.empty();
}

// "" when the shots can go where the options say, else the line that
// refuses them: an empty name would put them at the root.
std::string ShotsProblem(const std::string& folder) {
  if (folder.empty()) return "--shots: an empty name is no folder";
  const int number = WritableFolderError(folder.c_str());
  if (number == 0) return {};
  return "cannot write in " + folder + ": " + std::strerror(number);
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardOutput();
  GuardWrites();
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  // Else the run would go on without the trace it was asked for.
  if (options.tracePath && options.tracePath->empty()) {
    return Refused("--trace: an empty name is no file");
  }

  ReplayScript script;
  std::string error;
  if (!ReadScriptFile(options.scriptPath, script, error)) return Refused(error);
  const std::string shotsProblem = ShotsProblem(options.shotsDir);
  if (!shotsProblem.empty()) return Refused(shotsProblem);
  // A recording runs from the high-score file its session found, laid out
  // where there is none: a player's own table is never replaced.
  const std::string place = script.table ? TablePlaceProblem(".") : std::string{};
  if (!place.empty()) return Refused(place);

  ReplayOutputs outputs(options.shotsDir);
  if (options.tracePath && !outputs.OpenTrace(*options.tracePath)) return badUsage;
  if (script.table && !LayOutStartingTable(*script.table, ".", error)) return Refused(error);

  HeadlessBackend backend;
  backend.Schedule(std::move(script.events));
  backend.StopAfter(script.lastLineTime + scriptGraceMs, script.lastLineTime);
  if (outputs.Tracing()) {
    backend.onDelay = [&outputs](std::uint32_t t) { outputs.WriteTraceLine(t); };
  }
  backend.onShot = [&outputs](const std::string& name) { outputs.WriteShot(name); };
  UseBackend(backend);
  language = options.language;

  const int status = RunProgram();
  return outputs.Finish() ? status : outputFailureStatus;
}

// vexa-replay: the whole program, headless, driven by a script of key events.
#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "backends/headless/headless_backend.h"
#include "core/language.h"
#include "host/files.h"
#include "host/standard_output.h"
#include "host/write_guard.h"
#include "machine/vision_palettes.h"
#include "recording/script_file.h"
#include "recording/starting_table.h"
#include "shell/program.h"
#include "shell/recording_check.h"
#include "tools/replay/outputs.h"
#include "tools/replay/verify_report.h"

namespace {

// A script's keys stop mattering this long after its last line.
constexpr std::uint32_t scriptGraceMs = 600000;

constexpr int badUsage = 2;

struct Options {
  std::optional<std::string> tracePath;
  std::string shotsDir = ".";
  std::string scriptPath;
  Language language = Language::slovak;
  PaletteChoice palette = PaletteChoice::own;
  bool verify = false;
  bool json = false;
};

constexpr const char* usage =
    "usage: vexa-replay [--trace FILE] [--shots DIR] [--language sk|en]\n"
    "                   [--palette game|deuteranopia|protanopia|tritanopia] SCRIPT\n"
    "       vexa-replay --verify FILE [--json]\n";

int Refused(const std::string& why) {
  std::cerr << why << "\n";
  return badUsage;
}

// Returns the status to leave with at once (help, a wrong command line), if any.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  CLI::App app{"vexa-replay: the whole program, headless, driven by a script of key events.",
               "vexa-replay"};
  std::string trace;
  // Given twice, the last one counts, as it always has.
  auto* traceOption = app.add_option("--trace", trace, "Write one JSON line per frame to FILE")
                          ->type_name("FILE")
                          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  auto* shots = app.add_option("--shots", options.shotsDir, "Where shot lines put their pictures")
                    ->type_name("DIR")
                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  std::string language = "sk";
  app.add_option("--language", language, "The language of the screens and console: sk or en")
      ->type_name("sk|en")
      ->check(CLI::IsMember({"sk", "en"}));
  std::string palette = "game";
  app.add_option("--palette", palette, "The colours the shots are shown in")
      ->type_name("game|deuteranopia|protanopia|tritanopia")
      ->check(CLI::IsMember({"game", "deuteranopia", "protanopia", "tritanopia"}));
  app.add_option("SCRIPT", options.scriptPath, "The script or recording to run")->required();
  auto* verify = app.add_flag("--verify", options.verify,
                              "Run the recording again and check every game it claims")
                     ->excludes(traceOption, shots);
  app.add_flag("--json", options.json, "With --verify: the report as a JSON document")
      ->needs(verify);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << "vexa-replay: " << error.what() << "\n" << usage;
    return badUsage;
  }
  if (options.scriptPath.starts_with("--")) {
    std::cerr << usage;
    return badUsage;
  }
  if (*traceOption) options.tracePath = trace;
  options.language = *LanguageNamed(language);
  options.palette = *PaletteNamed(palette);
  return std::nullopt;
}

// --verify: the report on standard output, what is wrong on standard error.
int Verify(const Options& options) {
  std::string text;
  std::string error;
  if (!ReadScriptFileText(options.scriptPath, text, error)) return Refused(error);
  const VerifyReport report = VerifyRecording(text);
  std::cout << (options.json ? ReportJson(report) : ReportLines(report)) << std::flush;
  if (report.verdict != Verdict::held) {
    std::cerr << options.scriptPath << ": " << report.problem << "\n";
  }
  return VerdictStatus(report.verdict);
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
  if (const std::optional<int> status = ParseOptions(argc, argv, options)) return *status;
  if (options.verify) return Verify(options);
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

  ReplayOutputs outputs(options.shotsDir, ChosenPalette(options.palette));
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

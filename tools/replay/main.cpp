// vexa-replay: the whole program, headless, driven by a script of key events.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/graphics.h"
#include "platform/headless/headless_backend.h"
#include "platform/png.h"
#include "platform/write_guard.h"
#include "shell/program.h"
#include "tools/replay/script.h"
#include "tools/replay/trace.h"

namespace {

// A script's keys stop mattering this long after its last line.
constexpr std::uint32_t scriptGraceMs = 600000;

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
      options.scriptPath = arg;
    } else {
      return false;
    }
  }
  return !options.scriptPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
  GuardWrites();
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();

  std::ifstream scriptFile(options.scriptPath);
  if (!scriptFile) {
    std::cerr << options.scriptPath << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  ReplayScript script;
  std::string error;
  if (!ParseScript(scriptFile, script, error)) {
    std::cerr << options.scriptPath << ": " << error << "\n";
    return 2;
  }

  std::FILE* trace = nullptr;
  if (!options.tracePath.empty()) {
    trace = std::fopen(options.tracePath.c_str(), "w");
    if (trace == nullptr) {
      std::cerr << options.tracePath << ": " << std::strerror(errno) << "\n";
      return 2;
    }
  }

  HeadlessBackend backend;
  backend.Schedule(std::move(script.events));
  backend.StopAfter(script.lastLineTime + scriptGraceMs, script.lastLineTime);
  if (trace != nullptr) {
    backend.onDelay = [trace](std::uint32_t t) {
      const std::string line = TraceLine(t);
      std::fwrite(line.data(), 1, line.size(), trace);
      std::fputc('\n', trace);
    };
  }
  backend.onShot = [&options](const std::string& name) {
    const std::string path = options.shotsDir + "/" + name + ".png";
    if (!WriteScreenshot(path, graph.Pixels(), graph.BkColour())) {
      std::cerr << path << ": " << std::strerror(errno) << "\n";
    }
  };
  UseBackend(backend);

  const int status = RunProgram();
  if (trace != nullptr) std::fclose(trace);
  return status;
}

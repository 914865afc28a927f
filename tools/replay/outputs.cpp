// Writing the trace and the screenshots; one that fails stops the run.
#include "tools/replay/outputs.h"

#include <cerrno>
#include <cstring>

#include "host/png.h"
#include "machine/backend.h"
#include "machine/graphics.h"
#include "tools/replay/trace.h"

ReplayOutputs::~ReplayOutputs() {
  if (trace != nullptr) std::fclose(trace);
}

bool ReplayOutputs::OpenTrace(const std::string& path) {
  tracePath = path;
  trace = std::fopen(path.c_str(), "wb");
  if (trace == nullptr) {
    Tell(path);
    return false;
  }
  // One buffer size on every host, so the trace reaches its file in the same
  // writes wherever it runs, and in few of them.
  traceBuffer.resize(1 << 16);
  std::setvbuf(trace, traceBuffer.data(), _IOFBF, traceBuffer.size());
  return true;
}

void ReplayOutputs::WriteTraceLine(std::uint32_t t) {
  line.clear();
  AppendTraceLine(line, t);
  line += '\n';
  const bool written = std::fwrite(line.data(), 1, line.size(), trace) == line.size();
  if (!written) Fail(tracePath);
}

void ReplayOutputs::WriteShot(const std::string& name) {
  const std::string path = shotsDir + "/" + name + ".png";
  if (!WriteScreenshot(path, graph.Pixels(), graph.BkColour(), colours)) Fail(path);
}

bool ReplayOutputs::Finish() {
  if (trace == nullptr) return !failed;
  const bool closed = std::fclose(trace) == 0;
  trace = nullptr;
  if (!closed && !failed) Tell(tracePath);
  return closed && !failed;
}

void ReplayOutputs::Fail(const std::string& path) {
  Tell(path);
  failed = true;
  EndProgram(outputFailureStatus);
}

// The console text so far comes first, as when a run stops past its script.
void ReplayOutputs::Tell(const std::string& path) const {
  const int number = errno;
  std::fflush(stdout);
  std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(number));
}

// vexa_record_session SCRIPT OUT: the session a replay script plays, on the
// headless screen at the replay clock's pace, written down by the recorder
// as the window's sessions are: recordings of long sessions to measure,
// with the program's own choices of lines.
#include <cstdio>
#include <string>

#include "backends/headless/headless_backend.h"
#include "recording/script_file.h"
#include "shell/recorded_runs.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vexa_record_session SCRIPT OUT\n");
    return 2;
  }
  ReplayScript script;
  std::string error;
  if (!ReadScriptFile(argv[1], script, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  HeadlessBackend backend;
  backend.Schedule(std::move(script.events));
  backend.StopAfter(script.lastLineTime + 600000, script.lastLineTime);
  return RunRecorded(backend, argv[2]);
}

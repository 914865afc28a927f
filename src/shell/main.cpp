// vexa: the game in its window. Placeholder until the window backend lands.
#include "platform/headless/headless_backend.h"
#include "shell/program.h"

int main() {
  HeadlessBackend backend;
  UseBackend(backend);
  return RunProgram();
}

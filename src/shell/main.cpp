// vexa: the game in its window.
#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

int main() {
  SdlBackend backend;
  UseBackend(backend);
  return RunProgram();
}

// vexa: the game in its window.
#include "platform/sdl/sdl_backend.h"
#include "platform/write_guard.h"
#include "shell/program.h"

int main() {
  GuardWrites();
  SdlBackend backend;
  UseBackend(backend);
  return RunProgram();
}

// vexa.js: the game in a browser page.
#include <emscripten.h>

#include "platform/web/web_backend.h"
#include "platform/web/web_page.h"
#include "shell/program.h"

// The page is going away (hidden, closed, reloaded): what the name entry has
// taken must be in vexa.dat before the page copies it to its storage.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaSaveNow() {
  SaveNow();
}

int main() {
  static WebBackend backend;
  UseBackend(backend);
  const int status = RunProgram();
  VexaPageEnded(status);
  return status;
}

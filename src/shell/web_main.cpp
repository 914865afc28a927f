// vexa.js: the game in a browser page.
#include <emscripten.h>

#include "platform/web/web_backend.h"
#include "platform/web/web_page.h"
#include "scores/highscore_file.h"
#include "shell/program.h"

// The page is going away (hidden, closed, reloaded): a name not yet stored
// goes to the page's storage now.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaSaveNow() {
  SaveNow();
}

// Another tab stored a new table: this one follows it, keeping its own new
// names, so the viewer and the next save see both.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaStoredTableChanged() {
  FollowStoredHighScores();
}

int main() {
  static WebBackend backend;
  UseBackend(backend);
  const int status = RunProgram();
  VexaPageEnded(status);
  return status;
}

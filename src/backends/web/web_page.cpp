// The JavaScript behind web_page.h; the objects it calls come from web/glue.
#include "backends/web/web_page.h"

#include <emscripten.h>

// clang-format off
EM_JS(bool, VexaPageOpen, (std::uint8_t* rgba), {
  return VexaScreen.open(rgba);
});

EM_JS(void, VexaPageClose, (), {
  VexaScreen.close();
});

EM_JS(void, VexaPageShow, (int firstRow, int lastRow, int firstColumn, int lastColumn), {
  VexaScreen.show(firstRow, lastRow, firstColumn, lastColumn);
});

EM_JS(int, VexaPageTakeKey, (char* chars), {
  return VexaKeys.take(chars);
});

// An async import is known to other files only by a name of its own, so
// the program reaches these through VexaPageSleepUntil and VexaPageChecking
// below.
EM_ASYNC_JS(void, VexaPageSleep, (double pageMs, bool frame), {
  await VexaPace.sleepUntil(pageMs, frame);
});

EM_JS(void, VexaPageFetchFile, (const char* name), {
  VexaStore.bringIn(UTF8ToString(name));
});

EM_JS(bool, VexaPageKeepFile, (const char* name), {
  return VexaStore.keep(UTF8ToString(name));
});

EM_JS(bool, VexaPageKeepsFiles, (), {
  return VexaStore.usable();
});

EM_JS(void, VexaPageNameStored, (), {
  VexaStore.nameStored();
});

EM_JS(void, VexaPageReadingName, (bool reading), {
  VexaTouch.readingName(reading);
  VexaSpell.readingName(reading);
});

EM_JS(bool, VexaPageMenuKeyRepeat, (), {
  return VexaMenuKeys.on();
});

EM_JS(void, VexaPageGameEnded, (), {
  VexaHall.gameEnded();
});

EM_JS(void, VexaPageWatchPlace, (const char* place), {
  VexaWatch.showPlace(UTF8ToString(place));
});

EM_ASYNC_JS(void, VexaPageCheckingShown, (), {
  await VexaWatch.checking();
});

EM_JS(void, VexaPageVerdict, (const char* text, bool held), {
  VexaWatch.showVerdict(UTF8ToString(text), !!held);
});

EM_JS(void, VexaPageEnded, (int status), {
  VexaRun.ended(status);
});
// clang-format on

void VexaPageSleepUntil(double pageMs, bool frame) {
  VexaPageSleep(pageMs, frame);
}

void VexaPageChecking() {
  VexaPageCheckingShown();
}

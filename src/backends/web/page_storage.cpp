// vexa.dat between the page's working directory and the browser's storage.
#include "backends/web/page_storage.h"

#include "backends/web/web_page.h"
#include "machine/backend.h"

void PageStorage::FetchStoredFile(const char* name) {
  VexaPageFetchFile(name);
}

bool PageStorage::KeepFile(const char* name) {
  return VexaPageKeepFile(name);
}

bool PageStorage::KeepsFiles() {
  return VexaPageKeepsFiles();
}

// A tab may be closed or killed at any moment: a name is stored when taken.
void PageStorage::ScoreTaken() {
  if (SaveNow() == 0) VexaPageNameStored();
}

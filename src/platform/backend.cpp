// The backend in use.
#include "platform/backend.h"

#include <cstdlib>
#include <utility>

namespace {
// Only the address is kept, so the backend must outlive every call made through ActiveBackend.
Backend* activeBackend = nullptr;
std::function<int()> saveNow;
std::function<void(const std::string&)> screenshotNote;
}  // namespace

void UseBackend(Backend& backend) {
  activeBackend = &backend;
}

Backend& ActiveBackend() {
  if (activeBackend == nullptr) std::abort();  // main always sets one first
  return *activeBackend;
}

void RegisterSaveNow(std::function<int()> save) {
  saveNow = std::move(save);
}

int SaveNow() {
  // With no save registered the answer is 0, the same as from a save that returns 0.
  return saveNow ? saveNow() : 0;
}

void RegisterScreenshotNote(std::function<void(const std::string& name)> note) {
  screenshotNote = std::move(note);
}

void NoteScreenshot(const std::string& name) {
  if (screenshotNote) screenshotNote(name);
}

void EndProgram(int status) {
  // The throw unwinds the stack, so destructors run on the way to the handler, which they would
  // not for locals under std::exit.
  throw ProgramExit{status};
}

// The backend in use.
#include "machine/backend.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
// Not owned: UseBackend keeps only the address, so the caller's object must outlive every call
// made through it.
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

Backend* BackendInUse() {
  return activeBackend;
}

void RegisterSaveNow(std::function<int()> save) {
  saveNow = std::move(save);
}

// With no function registered there is nothing to save, and the 0 returned reads as success.
int SaveNow() {
  return saveNow ? saveNow() : 0;
}

void RegisterScreenshotNote(std::function<void(const std::string& name)> note) {
  screenshotNote = std::move(note);
}

void NoteScreenshot(const std::string& name) {
  if (screenshotNote) screenshotNote(name);
}

// Pads to at least four digits: 7 gives vexa-0007.png, 12345 gives vexa-12345.png.
std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "vexa-%04d.png", number);
  return name;
}

// Thrown so the stack unwinds and destructors run on the way up to main.
void EndProgram(int status) {
  throw ProgramExit{status};
}

// The backend in use.
#include "platform/backend.h"

#include <cstdlib>
#include <utility>

namespace {
Backend* activeBackend = nullptr;
std::function<void()> saveNow;
}  // namespace

void UseBackend(Backend& backend) {
  activeBackend = &backend;
}

Backend& ActiveBackend() {
  if (activeBackend == nullptr) std::abort();  // main always sets one first
  return *activeBackend;
}

void RegisterSaveNow(std::function<void()> save) {
  saveNow = std::move(save);
}

void SaveNow() {
  if (saveNow) saveNow();
}

void EndProgram(int status) {
  throw ProgramExit{status};
}

// The backend in use.
#include "platform/backend.h"

#include <cstdlib>
#include <utility>

namespace {
Backend* activeBackend = nullptr;
std::function<int()> saveNow;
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
  return saveNow ? saveNow() : 0;
}

void EndProgram(int status) {
  throw ProgramExit{status};
}

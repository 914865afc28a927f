// The backend in use.
#include "platform/backend.h"

#include <cstdlib>

namespace {
Backend* activeBackend = nullptr;
}

void UseBackend(Backend& backend) {
  activeBackend = &backend;
}

Backend& ActiveBackend() {
  if (activeBackend == nullptr) std::abort();  // main always sets one first
  return *activeBackend;
}

void EndProgram(int status) {
  throw ProgramExit{status};
}

// Process numbers on Windows.
#include "host/processes.h"

#include <windows.h>

long OwnProcessId() {
  return static_cast<long>(GetCurrentProcessId());
}

// A process that can no longer be found has ended.
bool ProcessEnded(long id) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

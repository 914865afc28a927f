// The fatal error's message box on Windows.
#include "host/fatal_error.h"

#include <windows.h>

#include <string>

#include "host/standard_output.h"

namespace {

// The text in the code page the program's file names come in, as UTF-16.
std::wstring Wide(std::string_view text) {
  const int length = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), size);
  return wide;
}

}  // namespace

void ShowFatalError(std::string_view text) {
  if (!StartedWithoutConsole()) return;
  MessageBoxW(nullptr, Wide(text).c_str(), L"VEXA", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

// The host's own box shows every fatal error.
void UseFatalErrorBox(FatalErrorBox) {}

// Programs started by the tests on Windows: no fork, so no piece of the test
// runs apart and nothing changes in a child before it starts.
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// The command line the program's run-time splits back into argv.
std::string CommandLine(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& argument : argv) {
    // Even an empty argument adds its two quotes, so the line is empty only before the first one.
    // The quotes keep spaces inside an argument: a and b c give "a" "b c".
    if (!line.empty()) line += ' ';
    line += '"' + argument + '"';
  }
  return line;
}

// The TRUE makes the handle inheritable, so that a child can write through it. CREATE_ALWAYS
// empties a file left by an earlier run.
HANDLE CreateOutput(const std::string& path) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunChild(const std::string& directory, const std::vector<std::string>& argv,
             const std::function<void()>& inChild, std::chrono::milliseconds limit) {
  if (inChild) {
    ADD_FAILURE() << "a child cannot be changed before it starts on Windows";
    return outlivedItsLimit;
  }
  const HANDLE output = CreateOutput(directory + "/console.txt");
  const HANDLE errors = CreateOutput(directory + "/errors.txt");
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  // Without this flag the three handles below would be ignored.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = output;
  startup.hStdError = errors;
  PROCESS_INFORMATION process{};
  std::string line = CommandLine(argv);
  // With no application name given, the program is the first quoted part of the line. The TRUE
  // passes the inheritable handles on.
  const bool started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      directory.c_str(), &startup, &process);
  CloseHandle(output);
  CloseHandle(errors);
  if (!started) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": error " << GetLastError();
    return outlivedItsLimit;
  }
  CloseHandle(process.hThread);
  const DWORD wait = limit == noLimit ? INFINITE : static_cast<DWORD>(limit.count());
  DWORD status = 0;
  // The exit code is read only once the process has ended; before that it would be STILL_ACTIVE.
  if (WaitForSingleObject(process.hProcess, wait) == WAIT_OBJECT_0 &&
      GetExitCodeProcess(process.hProcess, &status)) {
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
  }
  // Termination is only requested here, so the second wait holds the caller back until the process
  // is really gone.
  TerminateProcess(process.hProcess, 1);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  return outlivedItsLimit;
}

// Forked children, the programs they start, and their statuses.
#include "support/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "machine/backend.h"

namespace {

// Starts work in a forked child and turns the way it ended into one number for the tests. RunChild
// hands its set-up to ForkRunning, then gives the child's number to WaitForChild, which decodes
// the raw status here: exit 3 stays 3, and a kill by signal 9 becomes 137.
int StatusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  return 128 + WTERMSIG(raw);
}

void RedirectInto(const char* name, int fd) {
  const int file = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(file, fd);
  ::close(file);
}

}  // namespace

pid_t ForkRunning(const std::function<void()>& body) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child != 0) return child;
  int status = 0;
  try {
    body();
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  // _exit does not flush the stdio buffers, so body's output has to be written out first.
  std::fflush(nullptr);
  ::_exit(status);
}

int WaitForChild(pid_t child, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int raw = 0;
  for (;;) {
    // Without a limit this blocks; with one it returns 0 while the child runs, and the loop polls
    // every millisecond.
    const pid_t ended = ::waitpid(child, &raw, limit == noLimit ? 0 : WNOHANG);
    if (ended == child) return StatusOf(raw);
    if (ended < 0 && errno != EINTR) {
      ADD_FAILURE() << "no child " << child << ": " << std::strerror(errno);
      return outlivedItsLimit;
    }
    if (ended == 0 && std::chrono::steady_clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &raw, 0);
      return outlivedItsLimit;
    }
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

int RunChild(const std::string& directory, const std::vector<std::string>& argv,
             const std::function<void()>& inChild, std::chrono::milliseconds limit) {
  // execv needs a null-terminated array. The pointers lead into argv's strings, which the forked
  // child has its own copy of.
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const pid_t child = ForkRunning([&] {
    // The output names are relative, so the directory must be entered before they are opened.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    RedirectInto("console.txt", STDOUT_FILENO);
    RedirectInto("errors.txt", STDERR_FILENO);
    if (inChild) inChild();
    ::execv(arguments[0], arguments.data());
    ::_exit(127);
  });
  return WaitForChild(child, limit);
}

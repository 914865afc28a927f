// Who sees a fatal error's box: a process with no terminal at all, as a
// menu entry starts it, and no other; each case in a child of its own,
// which sets up its terminal and streams and says whether the box showed.
#include "host/fatal_error.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/child_process.h"

namespace {

constexpr int boxShown = 3;

void ShownBox(const std::string& text) {
  std::_Exit(text == "Runtime error 100 at LoadHighScores." ? boxShown : 4);
}

// A new pseudo-terminal's other end, opened; the first one a session
// leader opens without O_NOCTTY becomes its controlling terminal.
int OpenTerminal(int flags) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::_Exit(5);
  const int terminal = open(ptsname(master), O_RDWR | flags);
  if (terminal < 0) std::_Exit(6);
  return terminal;
}

TEST(FatalErrorBox, ShownOnlyWithNoTerminalAnywhere) {
  const struct {
    const char* what;
    bool controlling, standardError, shown;
  } cases[] = {
      {"from a menu: no terminal", false, false, true},
      {"from a shell with both streams redirected", true, false, false},
      {"standard error a terminal", false, true, false},
  };
  for (const auto& c : cases) {
    const pid_t child = ForkRunning([&c] {
      if (setsid() < 0) std::_Exit(7);
      const int nothing = open("/dev/null", O_RDWR);
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDERR_FILENO);
      if (c.controlling) OpenTerminal(0);
      if (c.standardError) dup2(OpenTerminal(O_NOCTTY), STDERR_FILENO);
      UseFatalErrorBox(ShownBox);
      ShowFatalError("Runtime error 100 at LoadHighScores.");
    });
    EXPECT_EQ(WaitForChild(child, std::chrono::seconds(10)), c.shown ? boxShown : 0) << c.what;
  }
}

}  // namespace

// The confined child: fork, limits, exec; its output read with a bound and
// a deadline.
#include "tools/hall/confined_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/hall/child_confinement.h"

namespace {

// The child reports a failed start through these two exit statuses. RunIn turns both into
// notStarted, so the program being run must not use 126 or 127 for results of its own.
constexpr int execFailed = 127;
constexpr int confinementFailed = 126;

// A fresh private directory under the host's temporary folder.
std::string MakePrivateDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexa-hall-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place and creates the directory for its
  // owner alone. An empty string tells RunConfined that it failed.
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

bool LayFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows in
  // the state returned.
  out.close();
  return static_cast<bool>(out);
}

bool Limit(int resource, rlim_t value) {
  // Soft and hard limit are set alike, so an unprivileged program cannot raise its own limit
  // again.
  const rlimit limit{value, value};
  return setrlimit(resource, &limit) == 0;
}

// Between fork and exec: system calls only, nothing that allocates.
[[noreturn]] void BecomeChild(const ConfinedLimits& limits, const char* directory, int outputFd,
                              char* const* argv, char* const* envp) {
  const int devNull = open("/dev/null", O_RDWR);
  // Copies made by dup2 lose the close-on-exec flag, so these three survive execve. Input reads as
  // empty and error output is dropped. This must come before the closing below, which takes the
  // original outputFd with it.
  if (devNull < 0 || dup2(devNull, 0) < 0 || dup2(outputFd, 1) < 0 || dup2(devNull, 2) < 0) {
    _exit(confinementFailed);
  }
  // The server's sockets and files stay the server's.
  if (syscall(SYS_close_range, 3u, ~0u, 0u) != 0) {
    // Fallback for a kernel without close_range; closing a number that is not open merely fails.
    for (int fd = 3; fd < 65536; ++fd) close(fd);
  }
  if (chdir(directory) != 0) _exit(confinementFailed);
    // An address-space limit leaves the sanitizers' shadow memory no room.
#if !defined(__SANITIZE_ADDRESS__)
  if (!Limit(RLIMIT_AS, limits.memoryBytes)) _exit(confinementFailed);
#endif
  // The tests run left to right, so the system call filter comes last, after the limits are in
  // place. One failure ends the child before the program starts.
  if (!Limit(RLIMIT_CPU, static_cast<rlim_t>(limits.cpuSeconds)) ||
      !Limit(RLIMIT_FSIZE, limits.fileBytes) ||
      !Limit(RLIMIT_NOFILE, static_cast<rlim_t>(limits.openFiles)) || !Limit(RLIMIT_CORE, 0) ||
      !Limit(RLIMIT_NPROC, 0) || ConfineChild() == NetworkConfinementKind::none) {
    _exit(confinementFailed);
  }
  // execve searches no PATH, and after the chdir a relative program path would be looked up in the
  // private directory. It returns only on failure.
  execve(argv[0], argv, envp);
  _exit(execFailed);
}

// Reads the child's output until it closes it, the deadline passes or the
// output passes its limit; answers how the reading ended.
ConfinedResult::End ReadOutput(int fd, const ConfinedLimits& limits, std::string& output) {
  // The deadline is fixed once, so neither interrupted calls nor a slow trickle of output can
  // extend it.
  const auto deadline = std::chrono::steady_clock::now() + limits.wall;
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return ConfinedResult::End::overTime;
    pollfd wanted{fd, POLLIN, 0};
    const int ready = poll(&wanted, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // Zero means the time ran out; a poll error other than EINTR is reported the same way.
    if (ready <= 0) return ConfinedResult::End::overTime;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // Zero is end of file: no write end of the pipe is open any more. RunIn then learns from
    // waitpid how the child ended.
    if (got <= 0) return ConfinedResult::End::exited;
    output.append(buffer, static_cast<std::size_t>(got));
    // Checked after appending, so the output may pass its limit by up to one buffer: with 8388608
    // bytes allowed, at most 8454144 are held. Exactly the limit is still accepted.
    if (output.size() > limits.outputBytes) return ConfinedResult::End::overOutput;
  }
}

ConfinedResult NotStarted(std::string problem) {
  // The result's end keeps its default, notStarted.
  ConfinedResult result;
  result.problem = std::move(problem);
  return result;
}

ConfinedResult RunIn(const std::string& directory, const ConfinedCommand& command,
                     const ConfinedLimits& limits) {
  if (!LayFile(directory + "/" + command.fileName, command.fileBytes)) {
    return NotStarted("cannot lay the recording in " + directory);
  }
  std::vector<std::string> words{command.program};
  words.insert(words.end(), command.arguments.begin(), command.arguments.end());
  std::vector<char*> argv;
  // The pointers lead into words, which must stay unchanged until the fork. All this is built
  // beforehand because the child may not allocate.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Only what a check reads: its temporary files go in its own directory.
  std::string tmp = "TMPDIR=" + directory;
  std::string home = "HOME=" + directory;
  std::string lang = "LC_ALL=C";
  char* envp[] = {tmp.data(), home.data(), lang.data(), nullptr};

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return NotStarted(std::strerror(errno));
  const pid_t child = fork();
  if (child == 0) BecomeChild(limits, directory.c_str(), pipeFds[1], argv.data(), envp);
  // While the parent held this end, the pipe would never reach end of file and each run would last
  // until its deadline.
  close(pipeFds[1]);
  if (child < 0) {
    close(pipeFds[0]);
    return NotStarted(std::string("cannot start a check: ") + std::strerror(errno));
  }
  ConfinedResult result;
  result.end = ReadOutput(pipeFds[0], limits, result.output);
  close(pipeFds[0]);
  // Killed before the wait, which would otherwise block on a child that is still running.
  if (result.end != ConfinedResult::End::exited) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The child is reaped by now. Returning here keeps overTime or overOutput from being reported as
  // signalled, which our own SIGKILL would look like.
  if (result.end != ConfinedResult::End::exited) return result;
  if (WIFSIGNALED(status)) {
    result.end = ConfinedResult::End::signalled;
    result.status = WTERMSIG(status);
    return result;
  }
  result.status = WEXITSTATUS(status);
  if (result.status == confinementFailed || result.status == execFailed) {
    return NotStarted(result.status == execFailed ? "cannot run " + command.program
                                                  : "cannot confine a check on this host");
  }
  return result;
}

}  // namespace

ConfinedResult RunConfined(const ConfinedCommand& command, const ConfinedLimits& limits) {
  const std::string directory = MakePrivateDirectory();
  if (directory.empty()) return NotStarted("cannot make a private directory for a check");
  ConfinedResult result = RunIn(directory, command, limits);
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing and losing the result.
  std::filesystem::remove_all(directory, ignored);
  return result;
}

std::string NetworkConfinement() {
  const pid_t child = fork();
  if (child == 0) {
    // Confinement cannot be undone, so it is tried in a throwaway child and not in the server. The
    // kind travels back as the exit status: 0 for networkNamespace, 1 for socketFilter, 2 for
    // none.
    const NetworkConfinementKind kind = ConfineChild();
    _exit(static_cast<int>(kind));
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) return "none";
  switch (static_cast<NetworkConfinementKind>(WEXITSTATUS(status))) {
    case NetworkConfinementKind::networkNamespace:
      return "a network namespace of its own and a system call filter";
    case NetworkConfinementKind::socketFilter:
      return "a system call filter refusing every socket but a local one";
    case NetworkConfinementKind::none:
      break;
  }
  return "none";
}

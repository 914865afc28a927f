// System call faults through a seccomp filter.
#include "support/posix/syscall_faults.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

#include "support/child_process.h"

namespace {

#if defined(__x86_64__)
// Builds a short BPF program and installs it as a seccomp filter, which the kernel then runs on
// each later system call of the process. Calls of another architecture or another number are
// allowed; the chosen one gets the error, after a test of its argument if there is a mask. An
// installed filter cannot be taken out, so CanFailSystemCalls makes its trial in a forked child.
constexpr std::uint32_t nativeArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t nativeArch = AUDIT_ARCH_AARCH64;
#else
// Zero stands for an architecture not handled here; FailSystemCall then returns false before
// installing anything.
constexpr std::uint32_t nativeArch = 0;
#endif

sock_filter Statement(std::uint16_t code, std::uint32_t k) {
  return BPF_STMT(code, k);
}

// ifTrue and ifFalse are numbers of instructions to skip: 1, 0 steps over the following allow on a
// match and runs into it otherwise.
sock_filter Jump(std::uint16_t code, std::uint32_t k, std::uint8_t ifTrue, std::uint8_t ifFalse) {
  return BPF_JUMP(code, k, ifTrue, ifFalse);
}

// The low 32 bits of a call's argument (the hosts above are little-endian).
std::uint32_t ArgumentOffset(int argument) {
  return static_cast<std::uint32_t>(offsetof(seccomp_data, args) +
                                    sizeof(std::uint64_t) * static_cast<std::size_t>(argument));
}

}  // namespace

bool FailSystemCall(long number, int error, int argument, std::uint32_t mask) {
  if (nativeArch == 0) return false;
  const std::uint32_t allow = SECCOMP_RET_ALLOW;
  // The low 16 bits of the filter's result carry the errno.
  const std::uint32_t fail = SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & 0xFFFF);
  std::vector<sock_filter> program{
      Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      Jump(BPF_JMP | BPF_JEQ | BPF_K, nativeArch, 1, 0),
      Statement(BPF_RET | BPF_K, allow),
      Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 1, 0),
      Statement(BPF_RET | BPF_K, allow),
  };
  // With mask 3, an argument of 1 leaves 1 after the AND and is allowed, while 7 leaves 3 and goes
  // on to fail.
  if (mask != 0) {
    program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, ArgumentOffset(argument)));
    program.push_back(Statement(BPF_ALU | BPF_AND | BPF_K, mask));
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, mask, 1, 0));
    program.push_back(Statement(BPF_RET | BPF_K, allow));
  }
  program.push_back(Statement(BPF_RET | BPF_K, fail));
  sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  // An unprivileged process may install a filter only once no_new_privs is set, so this call comes
  // first.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

bool CanFailSystemCalls() {
  const pid_t child = ForkRunning([] {
    // getppid has no failure of its own, so -1 shows the filter at work.
    if (!FailSystemCall(SYS_getppid, EPERM) || ::syscall(SYS_getppid) != -1) ::_exit(1);
  });
  return WaitForChild(child) == 0;
}

// A network namespace, else a seccomp filter on socket().
#include "tools/hall/network_confinement.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

namespace {

#if defined(__x86_64__)
constexpr unsigned thisArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned thisArch = AUDIT_ARCH_AARCH64;
#else
#error "the socket filter knows no system call numbers of this architecture"
#endif

constexpr unsigned dataArch = offsetof(struct seccomp_data, arch);
constexpr unsigned dataNr = offsetof(struct seccomp_data, nr);
constexpr unsigned dataFirstArg = offsetof(struct seccomp_data, args);

// Another architecture's calls (x32 on x86-64) are killed; socket() is
// refused but for AF_UNIX, and io_uring, which could open sockets past it.
const sock_filter socketFilter[] = {
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, dataArch),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, thisArch, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, dataNr),
#if defined(__x86_64__)
    BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 0, 1),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
#endif
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 0, 1),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, dataFirstArg),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 0, 1),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
};

bool FilterSockets() {
  const sock_fprog program{sizeof socketFilter / sizeof socketFilter[0],
                           const_cast<sock_filter*>(socketFilter)};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

NetworkConfinementKind ConfineNetwork() {
  // An unprivileged server may still make one inside a user namespace.
  if (unshare(CLONE_NEWNET) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) {
    return NetworkConfinementKind::networkNamespace;
  }
  return FilterSockets() ? NetworkConfinementKind::socketFilter : NetworkConfinementKind::none;
}

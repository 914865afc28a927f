// A seccomp filter on socket() and the process calls, and a network
// namespace where one may be made.
#include "tools/hall/child_confinement.h"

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
#error "the child's filter knows no system call numbers of this architecture"
#endif

constexpr unsigned dataArch = offsetof(struct seccomp_data, arch);
constexpr unsigned dataNr = offsetof(struct seccomp_data, nr);
constexpr unsigned dataFirstArg = offsetof(struct seccomp_data, args);

#define REFUSE(call, error)                               \
  BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_##call, 0, 1), \
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (error))

// Another architecture's calls (x32 on x86-64) are killed. A new process
// is refused even to root, whom the process limit does not hold: but for
// a sanitizer build, whose leak check at the end makes one. io_uring could
// open sockets past the socket() rule.
const sock_filter childFilter[] = {
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, dataArch),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, thisArch, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, dataNr),
#if defined(__x86_64__)
    BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 0, 1),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
#endif
#if !defined(__SANITIZE_ADDRESS__)
    REFUSE(clone, EPERM),
    REFUSE(clone3, EPERM),
#if defined(__NR_fork)
    REFUSE(fork, EPERM),
    REFUSE(vfork, EPERM),
#endif
#endif
    REFUSE(io_uring_setup, EPERM),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, dataFirstArg),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 0, 1),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
};

#undef REFUSE

bool Filter() {
  const sock_fprog program{sizeof childFilter / sizeof childFilter[0],
                           const_cast<sock_filter*>(childFilter)};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

NetworkConfinementKind ConfineChild() {
  // An unprivileged server may still make one inside a user namespace.
  const bool namespaced = unshare(CLONE_NEWNET) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0;
  if (!Filter()) return NetworkConfinementKind::none;
  return namespaced ? NetworkConfinementKind::networkNamespace
                    : NetworkConfinementKind::socketFilter;
}

// The child's system call filter on a host that permits no network
// namespace (made so here by a filter refusing unshare first): every socket
// but a local one and every new process are refused.
#include "tools/hall/child_confinement.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "support/child_process.h"

namespace {

// Statuses the forked child leaves with, one for each thing that went wrong.
enum Finding { held = 0, noFilter = 10, namespaced, inetSocket, unixRefused, forked };

void RefuseNamespaces() {
  const sock_filter refuseUnshare[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_unshare, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{sizeof refuseUnshare / sizeof refuseUnshare[0],
                           const_cast<sock_filter*>(refuseUnshare)};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    _exit(noFilter);
  }
}

TEST(ChildConfinement, WithoutANamespaceRefusesNetworkSocketsAndNewProcesses) {
  const pid_t child = ForkRunning([] {
    RefuseNamespaces();
    const NetworkConfinementKind kind = ConfineChild();
    if (kind == NetworkConfinementKind::none) _exit(noFilter);
    if (kind != NetworkConfinementKind::socketFilter) _exit(namespaced);
    for (const int family : {AF_INET, AF_INET6, AF_NETLINK, AF_PACKET}) {
      if (socket(family, SOCK_STREAM, 0) >= 0 || errno != EACCES) _exit(inetSocket);
    }
    const int local = socket(AF_UNIX, SOCK_STREAM, 0);
    if (local < 0) _exit(unixRefused);
    close(local);
#if !defined(__SANITIZE_ADDRESS__)
    if (fork() != -1 || errno != EPERM) _exit(forked);
#endif
    _exit(held);
  });
  EXPECT_EQ(WaitForChild(child, std::chrono::seconds(30)), held);
}

}  // namespace

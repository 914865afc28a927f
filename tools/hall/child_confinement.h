// What keeps a checking child to its recording: a system call filter that
// refuses every new process and every socket but a local one, and a network
// namespace of its own where the host permits one. Called in the child
// between fork and exec, so it makes only system calls.
#pragma once

enum class NetworkConfinementKind { networkNamespace, socketFilter, none };

// Confines the calling process; none when the filter did not take.
NetworkConfinementKind ConfineChild();

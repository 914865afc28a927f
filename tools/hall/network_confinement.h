// Keeping a checking child off the network: a network namespace of its own
// where the host permits one, else a system call filter that refuses every
// socket but a local one. Called in the child between fork and exec, so it
// makes only system calls.
#pragma once

enum class NetworkConfinementKind { networkNamespace, socketFilter, none };

// Confines the calling process; none when neither way took.
NetworkConfinementKind ConfineNetwork();

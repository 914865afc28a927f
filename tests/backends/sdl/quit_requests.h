// The host's own ways of asking the program to leave, as the tests send them.
#pragma once

#include <vector>

struct QuitRequestCase {
  const char* name;
  // False when the host could not send it.
  bool (*send)();
};

// Each returns once the request has reached the program.
std::vector<QuitRequestCase> HostQuitRequests();

// SIGTERM, SIGINT and SIGHUP, raised in this process.
#include "quit_requests.h"

#include <csignal>

std::vector<QuitRequestCase> HostQuitRequests() {
  return {{"SIGTERM", [] { return std::raise(SIGTERM) == 0; }},
          {"SIGINT", [] { return std::raise(SIGINT) == 0; }},
          {"SIGHUP", [] { return std::raise(SIGHUP) == 0; }}};
}

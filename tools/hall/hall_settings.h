// What vexa-hall is told on its command line.
#pragma once

#include <cstdint>
#include <string>

struct HallSettings {
  std::string db = "hall.sqlite";
  std::string listen = "127.0.0.1";
  int port = 8080;
  std::string site = "build/web/site";
  std::string replay;  // the vexa-replay that verifies
  int verifiers = 2;
  int queue = 16;
  int sendsPerMinute = 10;
  // A three-hour session takes about 2 MiB.
  std::int64_t bodyLimit = 4 * 1024 * 1024;
  int sessionLimitMinutes = 180;
  bool trustProxy = false;
};

// vexa-hall's HTTP server: its routes, its threads, its limits.
#pragma once

#include <functional>
#include <string>

#include "store/hall_store.h"
#include "tools/hall/hall_settings.h"

// Serves until the listening fails; answers what failed. LISTENING is told
// the port once requests are taken (the one chosen, for port 0).
std::string ServeHall(const HallSettings& settings, HallStore& store,
                      const std::function<void(int port)>& listening);

// Who sent a request, for counting one address's sends.
#pragma once

#include <httplib.h>

#include <string>

// The connection's address; behind a trusted proxy, the last address
// X-Forwarded-For names (the one that proxy itself added).
std::string SenderAddress(const httplib::Request& request, bool trustProxy);

// The connection's address, or the trusted proxy's word for it.
#include "tools/hall/sender_address.h"

namespace {

// Chooses the text one sender's requests are counted under: what follows the header's last comma,
// trimmed, when the proxy is trusted, else the connection's address.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

std::string SenderAddress(const httplib::Request& request, bool trustProxy) {
  if (trustProxy && request.has_header("X-Forwarded-For")) {
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    const std::size_t comma = forwarded.rfind(',');
    const std::string last =
        Trimmed(comma == std::string::npos ? forwarded : forwarded.substr(comma + 1));
    // "a, b" gives "b"; "a," leaves nothing after the comma and falls back to the connection.
    if (!last.empty()) return last;
  }
  return request.remote_addr;
}

// Asks a running hall for GET /api/table at a steady RATE (1000 a second
// unless given) for COUNT requests, from a few kept-alive connections, and
// reports the latencies from when each request was due: a slow answer
// delays the ones behind it, and they count it.
// Usage: vexa_hall_table_load HOST PORT [COUNT] [RATE]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// As many as the page's visitors asking at once might keep open.
constexpr int connections = 8;

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: vexa_hall_table_load HOST PORT [COUNT] [RATE]\n");
    return 2;
  }
  const std::string host = argv[1];
  const int port = std::stoi(argv[2]);
  const int count = argc > 3 ? std::stoi(argv[3]) : 10000;
  const int rate = argc > 4 ? std::stoi(argv[4]) : 1000;

  std::vector<double> spans(count);
  std::atomic<int> next{0};
  std::atomic<int> failures{0};
  const auto interval = std::chrono::nanoseconds(1000000000 / rate);
  const auto start = Clock::now();
  // Each connection takes the next request due, waits for its time, asks.
  const auto asker = [&] {
    httplib::Client client(host, port);
    client.set_keep_alive(true);
    client.set_read_timeout(5, 0);
    for (int request = next++; request < count; request = next++) {
      const auto due = start + request * interval;
      std::this_thread::sleep_until(due);
      const auto answer = client.Get("/api/table");
      if (!answer || answer->status != 200) ++failures;
      spans[request] = Milliseconds(Clock::now() - due);
    }
  };
  std::vector<std::thread> askers;
  for (int i = 0; i < connections; ++i) askers.emplace_back(asker);
  for (auto& thread : askers) thread.join();
  const double seconds = Milliseconds(Clock::now() - start) / 1000;

  std::sort(spans.begin(), spans.end());
  std::printf(
      "GET /api/table: %d requests on %d connections in %.1f s (%.0f a second), %d failed;"
      " p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
      count, connections, seconds, count / seconds, failures.load(), spans[spans.size() / 2],
      spans[spans.size() * 99 / 100], spans.back());
  return failures == 0 ? 0 : 1;
}

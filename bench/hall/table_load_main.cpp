// Asks a running hall for GET /api/table at a steady RATE (1000 a second
// unless given) for COUNT requests, on one kept-alive connection, and
// reports the latencies from when each request was due: a slow answer
// delays the ones behind it, and they count it.
// Usage: vexa_hall_table_load HOST PORT [COUNT] [RATE]
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: vexa_hall_table_load HOST PORT [COUNT] [RATE]\n");
    return 2;
  }
  const int count = argc > 3 ? std::stoi(argv[3]) : 10000;
  const int rate = argc > 4 ? std::stoi(argv[4]) : 1000;
  httplib::Client client(argv[1], std::stoi(argv[2]));
  client.set_keep_alive(true);
  client.set_read_timeout(5, 0);

  std::vector<double> spans;
  spans.reserve(count);
  int failures = 0;
  const auto interval = std::chrono::nanoseconds(1000000000 / rate);
  const auto start = Clock::now();
  for (int request = 0; request < count; ++request) {
    const auto due = start + request * interval;
    std::this_thread::sleep_until(due);
    const auto answer = client.Get("/api/table");
    if (!answer || answer->status != 200) ++failures;
    spans.push_back(Milliseconds(Clock::now() - due));
  }
  const double seconds = Milliseconds(Clock::now() - start) / 1000;
  std::sort(spans.begin(), spans.end());
  std::printf(
      "GET /api/table: %d requests in %.1f s (%.0f a second), %d failed; p50 %.3f ms, p99 %.3f ms,"
      " max %.3f ms\n",
      count, seconds, count / seconds, failures, spans[spans.size() / 2],
      spans[spans.size() * 99 / 100], spans.back());
  return failures == 0 ? 0 : 1;
}

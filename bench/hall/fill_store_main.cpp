// Fills a hall with ENTRIES games (100,000 unless given), ten to a
// recording, scores drawn from a fixed seed, then times the table's query
// in process: the store's part of GET /api/table.
// Usage: vexa_hall_fill DATABASE [ENTRIES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "store/hall_store.h"

namespace {

constexpr int gamesPerRecording = 10;
constexpr int tableQueries = 2000;
constexpr int lastKeeps = 100;  // timed apart: runs kept into a full hall
constexpr int tableLength = 10;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

VerifiedRun MadeUpRun(int number, std::mt19937_64& random) {
  VerifiedRun run;
  const std::string digits = std::to_string(number);
  run.hash = std::string(64 - digits.size(), 'b') + digits;
  // A line for each game's claim, so each game is one of its own.
  run.body = "a made-up recording " + digits + "\n" + std::string(gamesPerRecording * 40, '\n');
  run.version = "bench";
  run.received = "2027-01-01T05:00:00Z";
  for (int game = 1; game <= gamesPerRecording; ++game) {
    const auto score = static_cast<std::int64_t>(random() % 5000);
    run.games.push_back({game, game * 40, "Bench" + std::to_string(game % 10),
                         static_cast<int>(1 + random() % 3), static_cast<int>(random() % 4), score,
                         static_cast<int>(1 + score / 200), 1000 + score * 30});
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: vexa_hall_fill DATABASE [ENTRIES]\n");
    return 2;
  }
  const int entries = argc == 3 ? std::stoi(argv[2]) : 100000;
  const auto store = OpenHallStore(argv[1]);
  std::mt19937_64 random(25);
  const int recordings = entries / gamesPerRecording;
  const auto fill_start = Clock::now();
  auto last_start = fill_start;
  for (int number = 1; number <= recordings; ++number) {
    if (number == recordings - lastKeeps + 1) last_start = Clock::now();
    store->Keep(MadeUpRun(number, random));
  }
  const auto fill_end = Clock::now();
  std::printf("filled %d entries in %.1f s; the last %d runs of %d games kept in %.2f ms each\n",
              entries, Milliseconds(fill_end - fill_start) / 1000, lastKeeps, gamesPerRecording,
              Milliseconds(fill_end - last_start) / lastKeeps);

  std::vector<double> spans;
  for (int query = 0; query < tableQueries; ++query) {
    const auto start = Clock::now();
    store->Best(1 + query % 3, tableLength);
    spans.push_back(Milliseconds(Clock::now() - start));
  }
  std::sort(spans.begin(), spans.end());
  std::printf("Best(d, %d) over %d queries: p50 %.3f ms, p99 %.3f ms\n", tableLength, tableQueries,
              spans[spans.size() / 2], spans[spans.size() * 99 / 100]);
}

// vexa-hall: a hall of fame whose every score is proven by replaying its
// recording.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>

#include "store/hall_store.h"
#include "tools/hall/confined_run.h"
#include "tools/hall/hall_server.h"
#include "tools/hall/hall_settings.h"

namespace {

// Turns the command line into a HallSettings, checks what the server cannot do without, then hands
// over to ServeHall, which blocks while the hall serves. A missing verifier or a store that does
// not open ends the program with this status and one line on stderr, before the port is bound. A
// missing site folder only earns a warning. The settings and the store live in main for the whole
// run, since the server's handlers hold references to both.
constexpr int failed = 1;

// The vexa-replay beside this program.
std::string ReplayBeside(const char* argv0) {
  // The error_code form keeps a failed read from throwing. The link gives the program's real
  // folder even when the shell found it through PATH and argv0 is a bare name: /opt/hall/vexa-hall
  // leads to /opt/hall/vexa-replay.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder =
      error ? std::filesystem::path(argv0).parent_path() : self.parent_path();
  return (folder / "vexa-replay").string();
}

void AddOptions(CLI::App& app, HallSettings& settings) {
  // Given twice, the last one counts: scripts/hall.sh's own come first.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--db", settings.db, "An SQLite file, or a postgresql:// address")
      ->capture_default_str();
  app.add_option("--listen", settings.listen, "The address to listen on")->capture_default_str();
  app.add_option("--port", settings.port, "The port to listen on; 0 for any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--site", settings.site, "The folder served at /")->capture_default_str();
  // No default is shown in the help, because an empty value makes main look beside the program.
  app.add_option("--replay", settings.replay, "The vexa-replay that verifies");
  app.add_option("--verifiers", settings.verifiers, "How many checks run at once")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  app.add_option("--queue", settings.queue, "How many sends may wait for a check")
      ->check(CLI::Range(0, 4096))
      ->capture_default_str();
  app.add_option("--sends-per-minute", settings.sendsPerMinute,
                 "Sends one address may make in a minute")
      ->check(CLI::Range(1, 1000000))
      ->capture_default_str();
  // Both bounds are spelled as int64_t so that Range deduces one type, that of bodyLimit.
  app.add_option("--body-limit", settings.bodyLimit, "The largest recording taken, in bytes")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{16} * 1024 * 1024))
      ->capture_default_str();
  app.add_option("--session-limit-minutes", settings.sessionLimitMinutes,
                 "The longest session taken, in minutes of play")
      ->check(CLI::Range(1, 24 * 60))
      ->capture_default_str();
  app.add_flag("--trust-proxy", settings.trustProxy,
               "Take the sender's address from X-Forwarded-For");
}

}  // namespace

int main(int argc, char** argv) {
  HallSettings settings;
  CLI::App app{"vexa-hall: a hall of fame whose every score is proven by replaying it.",
               "vexa-hall"};
  AddOptions(app, settings);
  // The macro returns from main itself on a bad option or on --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  if (settings.replay.empty()) settings.replay = ReplayBeside(argv[0]);
  // Else every send would find out, one 500 at a time.
  if (access(settings.replay.c_str(), X_OK) != 0) {
    std::cerr << "vexa-hall: no vexa-replay to verify with at " << settings.replay << "\n";
    return failed;
  }

  if (!std::filesystem::is_directory(settings.site)) {
    std::cerr << "vexa-hall: no site at " << settings.site << ": only the API is served\n";
  }
  // Declared outside the try so that the store outlives it and is still open while ServeHall runs.
  std::unique_ptr<HallStore> store;
  try {
    store = OpenHallStore(settings.db);
  } catch (const std::exception& error) {
    std::cerr << "vexa-hall: " << settings.db << ": " << error.what() << "\n";
    return failed;
  }
  const std::string confinement = NetworkConfinement();
  const std::string problem = ServeHall(settings, *store, [&](int port) {
    // The line a script waits for before its first request.
    std::cerr << "vexa-hall: listening on http://" << settings.listen << ":" << port << "/, "
              << settings.verifiers << " verifiers kept off the network by " << confinement
              << std::endl;
  });
  // An empty string means that serving ended without a fault.
  if (!problem.empty()) {
    std::cerr << "vexa-hall: " << problem << "\n";
    return failed;
  }
  return 0;
}

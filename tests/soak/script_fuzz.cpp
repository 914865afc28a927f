// The script and recording reader fed mutated recordings: real sessions
// with bytes flipped, cut, doubled, spliced and stretched, read and then
// handed out as a runner takes them. Run under the sanitizer build, memory
// and undefined-behaviour faults end it; a script read as whole must hand
// out its events in time order, and each of its events written as a line
// must read back as itself.
//
//   script_fuzz SEED RUNS RECORDING...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "recording/script/script_feed.h"
#include "recording/script/script_reader.h"
#include "recording/script/script_writer.h"

namespace {

using Random = std::mt19937_64;

std::size_t Below(Random& random, std::size_t bound) {
  return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound);
}

// Pieces a mutation may put in: the format's own words and its edges.
const std::vector<std::string> pieces = {"\n",
                                         "\r\n",
                                         "#",
                                         " ",
                                         "\t",
                                         "0",
                                         "4000000000",
                                         "4294967295",
                                         "99999999999",
                                         "type ",
                                         "key 0x1e 61",
                                         "unbound -",
                                         "letgo pause",
                                         "set Left",
                                         "clear 0x7f",
                                         "pass",
                                         "quit",
                                         "wall 250",
                                         "shot vexa-0001",
                                         "table none",
                                         "program vexa 0.53",
                                         "format 1",
                                         "claim difficulty=2 speed=0 score=1 level=1 frames=9 "
                                         "rank=1 name=41",
                                         "end",
                                         "down Enter",
                                         "up 0x80",
                                         std::string(1, '\0'),
                                         "\xff\xfe"};

std::string Mutate(std::string text, Random& random) {
  const int edits = 1 + static_cast<int>(Below(random, 8));
  for (int edit = 0; edit < edits; ++edit) {
    const std::size_t at = Below(random, text.size() + 1);
    switch (Below(random, 8)) {
      case 0:  // a flipped byte
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(random, 8)));
        break;
      case 1:  // cut off, as a session that ended while writing
        text.resize(at);
        break;
      case 2:  // a stretch taken out
        text.erase(at, Below(random, 64));
        break;
      case 3:  // a word of the format put in
        text.insert(at, pieces[Below(random, pieces.size())]);
        break;
      case 4: {  // a stretch doubled
        const std::size_t length = Below(random, text.size() - std::min(at, text.size()) + 1);
        text.insert(at, text.substr(at, length));
        break;
      }
      case 5:  // a long run of one byte: long lines, long typed texts
        text.insert(at, Below(random, 70000), "aq \n0"[Below(random, 5)]);
        break;
      case 6: {  // a line moved elsewhere: times going back
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        const std::size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? end : end - from + 1);
        text.insert(Below(random, text.size() + 1), line);
        break;
      }
      default:  // a digit changed: times and codes
        if (at < text.size()) text[at] = static_cast<char>('0' + Below(random, 10));
        break;
    }
  }
  return text;
}

int Problem(std::uint64_t seed, int run, const std::string& what) {
  std::fprintf(stderr, "script_fuzz: seed %llu run %d: %s\n", static_cast<unsigned long long>(seed),
               run, what.c_str());
  return 1;
}

// What a script read as whole must keep to.
std::string CheckScript(ReplayScript script) {
  for (const ScriptEvent& event : script.events) {
    if (event.kind == ScriptEvent::Kind::type) continue;  // handed out as its keys
    std::istringstream line(ScriptLine(event));
    ReplayScript back;
    std::string error;
    if (!ParseScript(line, back, error)) return "its event's own line is refused: " + error;
    if (back.events.size() != 1 || !(back.events[0] == event)) {
      return "an event does not read back as itself: " + ScriptLine(event);
    }
  }
  // Each pass line ends one share: one share more than there are of them.
  const auto shares =
      1 + std::count_if(script.events.begin(), script.events.end(), [](const ScriptEvent& event) {
        return event.kind == ScriptEvent::Kind::pass;
      });
  ScriptFeed feed(std::move(script.events));
  std::uint32_t last = 0;
  std::string problem;
  for (auto share = shares; share > 0 && problem.empty(); --share) {
    feed.Feed(UINT32_MAX, [&](const ScriptEvent& event) {
      if (event.time < last) problem = "the feed went back in time";
      last = event.time;
    });
  }
  return problem;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: script_fuzz SEED RUNS RECORDING...\n");
    return 2;
  }
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const int runs = std::atoi(argv[2]);
  std::vector<std::string> recordings;
  for (int k = 3; k < argc; ++k) {
    std::ifstream file(argv[k], std::ios::binary);
    if (!file) return Problem(seed, 0, std::string("cannot read ") + argv[k]);
    recordings.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  Random random(seed);
  int whole = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string text = Mutate(recordings[Below(random, recordings.size())], random);
    std::istringstream in(text);
    ReplayScript script;
    std::string error;
    if (!ParseScript(in, script, error)) {
      if (error.rfind("line ", 0) != 0) return Problem(seed, run, "an error without its line");
      continue;
    }
    ++whole;
    const std::string problem = CheckScript(std::move(script));
    if (!problem.empty()) return Problem(seed, run, problem);
  }
  std::printf("script_fuzz: seed %llu, %d runs, %d read as whole\n",
              static_cast<unsigned long long>(seed), runs, whole);
  return 0;
}

// The config reader fed random and mutated files: under the sanitizer build
// any memory or undefined-behaviour fault ends the run; every run checks
// that each warning is one line naming the file. Seeded, so a failure
// comes back with the same --seed; --show N writes input N out instead.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "options/config_file.h"
#include "options/config_text.h"

namespace {

// Pieces a mutation splices in: the file's syntax and its limits' edges.
const std::vector<std::string> pieces = {"[",
                                         "]",
                                         "[[",
                                         "]]",
                                         "{",
                                         "}",
                                         "=",
                                         ".",
                                         ",",
                                         "\"",
                                         "'",
                                         "\"\"\"",
                                         "'''",
                                         "\\",
                                         "#",
                                         "\n",
                                         "\r\n",
                                         " ",
                                         "\t",
                                         "\xff",
                                         "\xc0\xaf",
                                         "\xed\xa0\x80",
                                         "\xf4\x90\x80\x80",
                                         "\xe2\x82",
                                         "[window]\n",
                                         "[keys]\n",
                                         "[controller]\n",
                                         "scale = ",
                                         "fill",
                                         "true",
                                         "1e999",
                                         "-0.0",
                                         "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q",
                                         "x = [[[[[[[[[[[[[[[[[",
                                         "x = {a = {b = {c = 1}}}",
                                         "up = [\"W\", \"Up\"]\n",
                                         "1979-05-27T07:32:00Z",
                                         "0x7fffffffffffffff",
                                         "\"\\u0000\"",
                                         "mapping_file = \"../pads.txt\"\n",
                                         "dead_zone = nan\n",
                                         "[[fish]]\n"};

// Makes 1 to 12 edits, each on the result of the one before, so faults can pile up in one input.
// All draws come from the caller's generator: adding, dropping or reordering one changes every
// later input of the same seed.
std::string Mutated(std::string text, std::mt19937& random) {
  const int edits = std::uniform_int_distribution<int>(1, 12)(random);
  for (int edit = 0; edit < edits; ++edit) {
    // The position may equal text.size(), where insert appends and erase removes nothing; only the
    // byte overwrite below has to check for it. This also keeps an emptied text workable, with 0
    // as the one position.
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
        text.insert(at, pieces[random() % pieces.size()]);
        break;
      case 1:
        // A length reaching past the end is cut to what is left, so no bound is needed.
        text.erase(at, std::uniform_int_distribution<std::size_t>(1, 40)(random));
        break;
      case 2:
        if (at < text.size()) text[at] = static_cast<char>(random());
        break;
      default: {
        // A stretch of the text again, elsewhere: repeated lines and tables.
        const std::size_t from = random() % (text.size() + 1);
        // from is at most text.size(), which substr accepts, giving an empty piece there. The
        // piece is a copy of up to 199 bytes, so inserting it into its own source is fine.
        text.insert(at, text.substr(from, random() % 200));
      }
    }
  }
  return text;
}

// Joins 0 to 200 parts, about one in four a single arbitrary byte and the others syntax pieces; a
// count of 0 gives the empty file.
std::string RandomText(std::mt19937& random) {
  std::string text;
  const int count = std::uniform_int_distribution<int>(0, 200)(random);
  for (int i = 0; i < count; ++i) {
    text += random() % 4 == 0 ? std::string(1, static_cast<char>(random()))
                              : pieces[random() % pieces.size()];
  }
  return text;
}

// Key and button names are replaced by a simple rule, so both outcomes of a lookup occur: "Up"
// gives 85, the code of 'U', while an empty name or one over 8 bytes is unknown. Different names
// may share a number.
InputNames SomeNames() {
  const auto lookup = [](std::string_view name) -> std::optional<int> {
    if (name.empty() || name.size() > 8) return std::nullopt;
    return static_cast<int>(name[0]);
  };
  return {lookup, lookup};
}

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 28;
  int inputs = 20000;
  int shown = -1;
  // Options are read in pairs, so a last option without its value is ignored, and an unknown one
  // is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    if (option == "--inputs") inputs = std::atoi(argv[i + 1]);
    if (option == "--show") shown = std::atoi(argv[i + 1]);
  }
  std::mt19937 random(seed);
  const std::string defaults = DefaultConfigText();
  const InputNames names = SomeNames();
  for (int input = 0; input < inputs; ++input) {
    // About a quarter of the inputs are built from nothing; the others start from the default
    // config text, which keeps much of their structure valid and gets deeper into the reader.
    const std::string text = random() % 4 == 0 ? RandomText(random) : Mutated(defaults, random);
    if (input == shown) {
      // Written by length, as the text may hold zero bytes. N counts from 0 and has to be below
      // --inputs to be reached.
      std::fwrite(text.data(), 1, text.size(), stdout);
      return 0;
    }
    // Earlier inputs are still generated but not read: the generator must pass through the same
    // draws for input N to be the one a full run saw.
    if (shown >= 0) continue;
    // Options and warnings are new for each input, so a failure belongs to this input alone.
    Options options;
    std::ostringstream warnings;
    ReadConfigText(text, "fuzz.toml", names, options, warnings);
    std::istringstream lines(warnings.str());
    for (std::string line; std::getline(lines, line);) {
      // A line break from the input that got into a warning would start a line without this
      // prefix, so the check also catches warnings split in two. No warnings means no lines and
      // passes.
      if (line.rfind("vexa: fuzz.toml", 0) != 0) {
        std::fprintf(stderr, "seed %u, input %d: a warning not naming the file: %s\n", seed, input,
                     line.c_str());
        return 1;
      }
    }
    // Whatever the file says, the scale must end up from 1 to largestScale.
    if (options.window.scale < 1 || options.window.scale > largestScale) {
      std::fprintf(stderr, "seed %u, input %d: scale %d\n", seed, input, options.window.scale);
      return 1;
    }
  }
  std::printf("config fuzz: seed %u, %d inputs read\n", seed, inputs);
  return 0;
}

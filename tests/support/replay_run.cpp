// Runs vexa-replay as a separate process, and compares trace lines.
#include "support/replay_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/host.h"

namespace {

// Runs the replay program on a script in a new directory and gathers what it left, then compares
// traces token by token. RunReplay lays out the files, waits for the child and only then reads its
// output, so the result is complete when it returns. The directory's path stays in the result, and
// later reads of shots or other files go through it. Comparison splits a line into numbers, quoted
// strings and single characters, so that 1.0 and 1 can count as equal.
struct Token {
  bool number = false;
  double value = 0;
  std::string text;
};

// For example {"x":1.50} gives five tokens: the brace, "x" with its quotes, the colon, the number
// 1.5 and the closing brace. A space is a token too, so spacing counts in a comparison.
// Backslashes have no special meaning inside a string.
std::vector<Token> Tokenize(const std::string& line) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < line.size();) {
    const char ch = line[i];
    if (ch == '-' || (ch >= '0' && ch <= '9')) {
      char* end = nullptr;
      const double value = std::strtod(line.c_str() + i, &end);
      const auto length = static_cast<std::size_t>(end - (line.c_str() + i));
      tokens.push_back({true, value, line.substr(i, length)});
      i += length;
    } else if (ch == '"') {
      const std::size_t close = line.find('"', i + 1);
      tokens.push_back({false, 0, line.substr(i, close - i + 1)});
      i = close == std::string::npos ? line.size() : close + 1;
    } else {
      tokens.push_back({false, 0, std::string(1, ch)});
      ++i;
    }
  }
  return tokens;
}

}  // namespace

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that did not open adds nothing here, so the result is an empty string and no error is
  // raised.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string ReplayRun::ReadFile(const std::string& name) const {
  return ReadWholeFile(directory + "/" + name);
}

std::vector<std::string> ReplayRun::Names() const {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(directory)) {
    names.push_back(item.path().filename().string());
  }
  // The directory iterator promises no order, so sorting is what lets a test compare the list with
  // a fixed one.
  std::sort(names.begin(), names.end());
  return names;
}

std::string DefaultTable() {
  std::string record(13, '\0');
  // Five bytes replace five, so the record stays 13 long: the byte 4, the four letters and eight
  // zero bytes. Thirty of them make 390 bytes.
  record.replace(0, 5, "\x04pruk");
  std::string table;
  for (int i = 0; i < 30; ++i) table += record;
  return table;
}

ReplayOptions InEnglish() {
  ReplayOptions english;
  english.arguments.insert(english.arguments.end(), {"--language", "en"});
  return english;
}

RgbImage ReplayRun::ReadShot(const std::string& name) const {
  RgbImage image;
  if (!ReadPng(directory + "/" + name + ".png", image) || image.width != 640 ||
      image.height != 480) {
    ADD_FAILURE() << "no 640 x 480 shot " << name;
    // The failure is already recorded; a black image of full size keeps the caller's later At
    // calls inside the vector.
    image = RgbImage{640, 480, std::vector<std::uint32_t>(640 * 480)};
  }
  return image;
}

ReplayRun RunReplay(const std::string& script,
                    const std::function<void(const std::string& directory)>& prepare,
                    const ReplayOptions& options) {
  ReplayRun run;
  run.directory = MakeTemporaryDirectory("vexa-replay");
  WriteWholeFile(run.directory + "/script.txt", script);
  // Runs after the script is written and before the program starts, so prepare may also replace
  // script.txt.
  if (prepare) prepare(run.directory);
  std::vector<std::string> argv{VEXA_REPLAY_BINARY};
  argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
  argv.push_back("script.txt");
  run.status = RunChild(run.directory, argv, options.inChild, options.limit);
  run.console = run.ReadFile("console.txt");
  run.errors = run.ReadFile("errors.txt");
  // When the options ask for no trace the file is missing, the text is empty and run.trace gets no
  // lines.
  std::istringstream trace(run.ReadFile("trace.jsonl"));
  for (std::string line; std::getline(trace, line);) run.trace.push_back(line);
  return run;
}

std::string TraceDifference(const std::string& expected, const std::string& actual) {
  const std::vector<Token> want = Tokenize(expected);
  const std::vector<Token> got = Tokenize(actual);
  std::string field;
  for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
    // Remembers the last string seen, to name the place in the message: {"x":1} against {"x":2}
    // differs at token 3, after "x".
    if (want[i].text.front() == '"') field = want[i].text;
    const bool same = want[i].number && got[i].number ? want[i].value == got[i].value
                                                      : want[i].text == got[i].text;
    if (!same) {
      return "token " + std::to_string(i) + " (after " + field + "): expected " + want[i].text +
             ", got " + got[i].text;
    }
  }
  // Reached when the shorter line is a prefix of the longer one.
  if (want.size() != got.size()) return "lengths differ";
  return {};
}

std::string WholeTraceDifference(const std::string& expected,
                                 const std::vector<std::string>& trace) {
  std::istringstream lines(expected);
  std::size_t lineNumber = 0;
  for (std::string want; std::getline(lines, want); ++lineNumber) {
    if (lineNumber >= trace.size())
      return "the trace ends early, at line " + std::to_string(lineNumber + 1);
    const std::string difference = TraceDifference(want, trace[lineNumber]);
    if (!difference.empty()) {
      return "trace line " + std::to_string(lineNumber + 1) + ": " + difference;
    }
  }
  // After the loop lineNumber is the number of expected lines, so a difference here means extra
  // lines in the trace.
  if (trace.size() != lineNumber) return "the trace goes on too long";
  return {};
}

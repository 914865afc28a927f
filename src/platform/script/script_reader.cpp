// Reading replay scripts into events in the order they are carried out.
#include "platform/script/script_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/keyboard.h"
#include "platform/script/script_words.h"

namespace {

// US layout: the make code of each key a typed character comes from.
constexpr std::string_view letterRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr std::uint8_t letterRowStart[] = {0x10, 0x1E, 0x2C};

// Largest time a script line may make: its stop limit still fits the
// 32-bit clock.
constexpr std::uint64_t maxTime = 4000000000u;
// A typed character's press follows the one before it by this much, and its
// release follows the press.
constexpr std::uint64_t typeStepMs = 20;
constexpr std::uint64_t typeHoldMs = 10;

int TypedKeyCode(char ch) {
  if (ch == ' ') return keySpace;
  if (ch == '_') return 0x0C;  // Shift and the minus key
  if (ch == '0') return 0x0B;
  if (ch >= '1' && ch <= '9') return 0x02 + (ch - '1');
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (int row = 0; row < 3; ++row) {
    const auto at = letterRows[row].find(lower);
    if (at != std::string_view::npos) return letterRowStart[row] + static_cast<int>(at);
  }
  return -1;
}

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

// Splits off the next blank-separated field; rest keeps what follows it.
std::string_view NextField(std::string_view& rest) {
  std::size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start])) ++start;
  std::size_t end = start;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view field = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return field;
}

bool IsSafeShotName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_' || ch == '.';
  });
}

ScriptEvent KeyAt(std::uint32_t time, std::uint8_t scanByte, std::string chars) {
  return ScriptEvent{time, ScriptEvent::Kind::key, scanByte, std::move(chars), {}};
}

// The characters of a key event: pairs of hex digits, or "-" for none.
std::optional<std::string> CharsOf(std::string_view word) {
  if (word == "-") return std::string();
  if (word.empty()) return std::nullopt;
  return BytesOfHex(word);
}

ScriptEvent MarkAt(std::uint32_t time, ScriptEvent::Kind kind) {
  return ScriptEvent{time, kind, 0, {}, {}};
}

// The reading of one script: the lines so far and what they gave.
class Reader {
 public:
  // One line without its comment; returns what is wrong with it, if anything.
  std::string Line(std::string_view line, int number);
  bool HasTable() const { return script.table.has_value(); }
  ReplayScript Take();

 private:
  std::string Type(std::string_view text);
  std::string Key(std::string_view verb, std::string_view argument, std::string_view chars);
  std::string Table(std::string_view argument, int number);

  ReplayScript script;
  std::uint32_t time = 0;
  bool firstLine = true;
};

// A time in ASCII digits; returns what is wrong with it, if anything.
std::string ReadTime(std::string_view field, std::uint64_t& t) {
  if (field.empty()) return "bad time";
  t = 0;
  for (const char ch : field) {
    if (ch < '0' || ch > '9') return "bad time";
    t = t * 10 + static_cast<std::uint64_t>(ch - '0');
    if (t > maxTime) return "time too large";
  }
  return {};
}

std::string Reader::Line(std::string_view line, int number) {
  std::uint64_t t = 0;
  const std::string reason = ReadTime(NextField(line), t);
  if (!reason.empty()) return reason;
  if (t < time) return "time goes back";
  time = static_cast<std::uint32_t>(t);
  script.lastLineTime = time;
  const bool first = std::exchange(firstLine, false);

  const std::string_view verb = NextField(line);
  if (verb == "type") return Type(line.empty() ? line : line.substr(1));
  const std::string_view argument = NextField(line);
  const std::string_view third = NextField(line);
  if (!NextField(line).empty()) return "too many fields";
  if (verb == "key") return Key(verb, argument, third);
  if (!third.empty()) return "too many fields";
  if (verb == "down" || verb == "up") return Key(verb, argument, {});
  if (verb == "shot") {
    if (!IsSafeShotName(argument)) return "bad shot name";
    script.events.push_back(
        ScriptEvent{time, ScriptEvent::Kind::shot, 0, {}, std::string(argument)});
    return {};
  }
  if (verb == "table") {
    if (!first || time != 0) return "the table comes first, at time 0";
    return Table(argument, number);
  }
  if (verb == "set" || verb == "clear") {
    const std::optional<std::uint8_t> code = KeyCodeOf(argument);
    if (!code) return "unknown key";
    script.events.push_back(ScriptEvent{
        time, verb == "set" ? ScriptEvent::Kind::set : ScriptEvent::Kind::clear, *code, {}, {}});
    return {};
  }
  if (verb == "unbound") {
    const std::optional<std::string> chars = CharsOf(argument);
    if (!chars) return "bad characters";
    script.events.push_back(ScriptEvent{time, ScriptEvent::Kind::unbound, 0, *chars, {}});
    return {};
  }
  if (verb == "letgo") {
    if (!argument.empty() && argument != "pause") return "bad letgo";
    script.events.push_back(
        MarkAt(time, argument.empty() ? ScriptEvent::Kind::letGo : ScriptEvent::Kind::letGoPause));
    return {};
  }
  if (verb == "wall") {
    std::uint64_t sessionMs = 0;
    if (!ReadTime(argument, sessionMs).empty()) return "bad session time";
    script.pace.push_back({time, static_cast<std::uint32_t>(sessionMs)});
    return {};
  }
  if (verb == "pass" || verb == "quit") {
    if (!argument.empty()) return "too many fields";
    script.events.push_back(
        MarkAt(time, verb == "pass" ? ScriptEvent::Kind::pass : ScriptEvent::Kind::quit));
    return {};
  }
  return "unknown verb";
}

std::string Reader::Type(std::string_view text) {
  // The last release, T + 20k + 10, must fit the clock as T does.
  if (!text.empty() &&
      time + typeStepMs * (std::uint64_t{text.size()} - 1) + typeHoldMs > maxTime) {
    return "time too large";
  }
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int code = TypedKeyCode(text[k]);
    if (code < 0) return "cannot type this character";
    const auto press = static_cast<std::uint32_t>(time + typeStepMs * k);
    script.events.push_back(KeyAt(press, static_cast<std::uint8_t>(code), std::string(1, text[k])));
    script.events.push_back(KeyAt(press + typeHoldMs, static_cast<std::uint8_t>(code | 0x80), {}));
  }
  return {};
}

std::string Reader::Key(std::string_view verb, std::string_view argument, std::string_view chars) {
  if (verb == "key") {
    const std::optional<std::uint8_t> scanByte = ByteOf(argument);
    if (!scanByte) return "bad scan byte";
    const std::optional<std::string> bytes = CharsOf(chars);
    if (!bytes) return "bad characters";
    script.events.push_back(KeyAt(time, *scanByte, *bytes));
    return {};
  }
  const std::optional<std::uint8_t> code = KeyCodeOf(argument);
  if (!code) return "unknown key";
  script.events.push_back(verb == "down"
                              ? KeyAt(time, *code, DownChars(*code))
                              : KeyAt(time, static_cast<std::uint8_t>(*code | 0x80), {}));
  return {};
}

std::string Reader::Table(std::string_view argument, int number) {
  StartingTable table;
  if (argument != "none") {
    table.bytes = BytesOfHex(argument);
    if (!table.bytes || table.bytes->empty()) return "bad table";
  }
  script.table = std::move(table);
  script.tableLine = number;
  return {};
}

ReplayScript Reader::Take() {
  // A typed text's later characters fall among the lines that follow it.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return std::move(script);
}

}  // namespace

bool ParseScript(std::istream& in, ReplayScript& script, std::string& error) {
  Reader reader;
  std::string line;
  bool recording = false;
  for (int number = 1; std::getline(in, line); ++number) {
    // The recorder ends every line it writes: a recording's last line
    // without its line break was cut off part way.
    const bool cutOff = in.eof();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view content = std::string_view(line).substr(0, line.find('#'));
    std::string reason;
    if (!std::all_of(content.begin(), content.end(), IsBlank)) {
      reason = reader.Line(content, number);
      recording = recording || reader.HasTable();
    }
    if (reason.empty() && cutOff && recording) reason = "cut off";
    if (!reason.empty()) {
      error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
  }
  if (in.bad()) {
    error = "cannot be read";
    return false;
  }
  script = reader.Take();
  return true;
}

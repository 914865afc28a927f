// Reading replay scripts into events in the order they are carried out.
#include "recording/script/script_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "recording/script/script_words.h"

namespace {

// Largest time a script line may make: its stop limit still fits the
// 32-bit clock.
constexpr std::uint64_t maxTime = 4000000000u;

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
  const std::optional<RecordingHeading>& HeadingSoFar() const { return script.heading; }
  ReplayScript Take();

 private:
  std::string Type(std::string_view text);
  std::string Heading(std::string_view verb, std::string_view argument, std::string_view third,
                      bool inPlace);
  std::string Claim(std::string_view fields, int number);
  std::string Key(std::string_view verb, std::string_view argument, std::string_view chars);
  std::string Table(std::string_view argument, int number);

  ReplayScript script;
  std::uint32_t time = 0;
  bool firstLine = true;
  std::string previousVerb;  // of the line before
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
  if (script.endLine != 0) return "a line after the end";

  const std::string_view verb = NextField(line);
  const std::string previous = std::exchange(previousVerb, std::string(verb));
  if (verb == "type") return Type(line.empty() ? line : line.substr(1));
  if (verb == "claim") return Claim(line, number);
  const std::string_view argument = NextField(line);
  const std::string_view third = NextField(line);
  if (!NextField(line).empty()) return "too many fields";
  if (verb == "key") return Key(verb, argument, third);
  if (verb == "program" || verb == "format") {
    return Heading(verb, argument, third, first || previous == "program");
  }
  if (!third.empty()) return "too many fields";
  if (verb == "down" || verb == "up") return Key(verb, argument, {});
  if (verb == "shot") {
    if (!IsSafeShotName(argument)) return "bad shot name";
    script.events.push_back(
        ScriptEvent{time, ScriptEvent::Kind::shot, 0, {}, std::string(argument)});
    return {};
  }
  if (verb == "table") {
    if (!(first || previous == "format") || time != 0) return "the table comes first, at time 0";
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
  if (verb == "pass" || verb == "quit" || verb == "end") {
    if (!argument.empty()) return "too many fields";
    if (verb == "end") script.endLine = number;
    script.events.push_back(MarkAt(time, verb == "pass"   ? ScriptEvent::Kind::pass
                                         : verb == "quit" ? ScriptEvent::Kind::quit
                                                          : ScriptEvent::Kind::end));
    return {};
  }
  return "unknown verb";
}

std::string Reader::Type(std::string_view text) {
  // The last release, T + 20k + 10, must fit the clock as T does.
  if (!text.empty() &&
      time + std::uint64_t{typeStepMs} * (text.size() - 1) + typeHoldMs > maxTime) {
    return "time too large";
  }
  if (!std::all_of(text.begin(), text.end(),
                   [](char ch) { return TypedKeyCode(ch).has_value(); })) {
    return "cannot type this character";
  }
  // One event for the whole text: the feed spreads its keys out.
  script.events.push_back(ScriptEvent{time, ScriptEvent::Kind::type, 0, std::string(text), {}});
  return {};
}

// `program NAME VERSION` first, then `format N`, both at time 0; in place
// tells whether the line stands where its kind belongs.
std::string Reader::Heading(std::string_view verb, std::string_view argument,
                            std::string_view third, bool inPlace) {
  if (time != 0 || !inPlace) return "the heading comes first, at time 0";
  if (verb == "program") {
    if (script.heading) return "the heading comes first, at time 0";
    if (argument.empty() || third.empty()) return "bad program";
    script.heading = RecordingHeading{std::string(argument), std::string(third), {}};
    return {};
  }
  if (!script.heading || !script.heading->format.empty() || argument.empty()) return "bad format";
  if (!third.empty()) return "too many fields";
  script.heading->format = argument;
  return {};
}

// A whole number of at most ten digits, a minus sign allowed before them.
std::optional<std::int64_t> ClaimNumber(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative) word.remove_prefix(1);
  if (word.empty() || word.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (const char ch : word) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return negative ? -value : value;
}

std::string Reader::Claim(std::string_view fields, int number) {
  GameClaim claim;
  const std::array<std::pair<std::string_view, std::int64_t*>, 6> numbers{{
      {"difficulty", &claim.difficulty},
      {"speed", &claim.speed},
      {"score", &claim.score},
      {"level", &claim.level},
      {"frames", &claim.frames},
      {"rank", &claim.rank},
  }};
  // Each field by its name, in this order, then the name's characters.
  auto value = [&fields](std::string_view name) -> std::optional<std::string_view> {
    const std::string_view field = NextField(fields);
    if (!field.starts_with(name) || field.substr(name.size(), 1) != "=") return std::nullopt;
    return field.substr(name.size() + 1);
  };
  for (const auto& [name, target] : numbers) {
    const std::optional<std::string_view> word = value(name);
    const std::optional<std::int64_t> read = word ? ClaimNumber(*word) : std::nullopt;
    if (!read) return "bad claim " + std::string(name);
    *target = *read;
  }
  const std::optional<std::string_view> word = value("name");
  const std::optional<std::string> name = word ? CharsOf(*word) : std::nullopt;
  if (!name || name->size() > 10) return "bad claim name";
  if (!NextField(fields).empty()) return "too many fields";
  claim.name = *name;
  script.claims.push_back({number, std::move(claim)});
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
  return std::move(script);
}

// A script's lines, read a piece at a time so that no input, however long
// or endless, takes more than the limits.
class LineSource {
 public:
  explicit LineSource(std::istream& input) : in(input) {}

  // The next line without its line break, or false at the end of the
  // input; reason says what is wrong when it is too long or takes the script
  // past its size. broken tells whether a line break ended it.
  bool Read(std::string& line, bool& broken, std::string& reason) {
    line.clear();
    broken = false;
    for (int ch = Get(); ch >= 0; ch = Get()) {
      if (++size > maxScriptBytes) {
        reason = "the script is longer than " + std::to_string(maxScriptBytes >> 20) + " MiB";
        return true;
      }
      if (ch == '\n') {
        broken = true;
        return true;
      }
      if (line.size() == maxScriptLineBytes) {
        reason = "the line is longer than " + std::to_string(maxScriptLineBytes >> 10) + " KiB";
        return true;
      }
      line += static_cast<char>(ch);
    }
    return !line.empty();
  }

 private:
  int Get() {
    if (at == filled) {
      in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
      filled = static_cast<std::size_t>(in.gcount());
      at = 0;
      if (filled == 0) return -1;
    }
    return static_cast<unsigned char>(piece[at++]);
  }

  std::istream& in;
  std::array<char, 4096> piece{};
  std::size_t at = 0;
  std::size_t filled = 0;
  std::uint64_t size = 0;
};

}  // namespace

bool ParseScript(std::istream& in, ReplayScript& script, std::string& error) {
  Reader reader;
  std::string line;
  std::string reason;
  LineSource source(in);
  bool broken = false;
  int number = 1;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    script = ReplayScript{};
    script.heading = reader.HeadingSoFar();
    return false;
  };
  for (; source.Read(line, broken, reason); ++number) {
    if (!reason.empty()) return fail(reason);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view content = std::string_view(line).substr(0, line.find('#'));
    if (std::all_of(content.begin(), content.end(), IsBlank)) continue;
    // The recorder ends every line it writes: a recording's last line
    // without its line break was cut off part way, whatever it says, and
    // what came before it is kept. A table cut off keeps nothing.
    if (!broken && reader.HasTable()) {
      ReplayScript kept = reader.Take();
      kept.cutOffLine = number;
      script = std::move(kept);
      return true;
    }
    reason = reader.Line(content, number);
    if (reason.empty() && !broken && reader.HasTable()) reason = "cut off";
    if (!reason.empty()) return fail(reason);
  }
  if (in.bad()) {
    error = "cannot be read";
    return false;
  }
  script = reader.Take();
  return true;
}

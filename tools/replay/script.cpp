// Reading replay scripts into key events in the order they are carried out.
#include "tools/replay/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/keyboard.h"

namespace {

struct NamedKey {
  std::string_view name;
  std::uint16_t code;
};

constexpr std::array<NamedKey, 10> namedKeys{{{"Left", keyLeft},
                                              {"Right", keyRight},
                                              {"Up", keyUp},
                                              {"Down", keyDown},
                                              {"Esc", keyEsc},
                                              {"Space", keySpace},
                                              {"Enter", keyEnter},
                                              {"Ctrl", keyCtrl},
                                              {"Alt", keyAlt},
                                              {"Backspace", keyBackspace}}};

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

// The character a press of the key puts in the buffer when given by down.
std::string DownChars(std::uint8_t code) {
  switch (code) {
    case keyEnter:
      return "\r";
    case keyBackspace:
      return "\b";
    case keyEsc:
      return "\x1b";
    case keySpace:
      return " ";
    case keyUp:
    case keyLeft:
    case keyRight:
    case keyDown:
      return std::string{'\0', static_cast<char>(code)};
    default:
      return {};
  }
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

// Set-1 make code of a key name (Left, Enter, ...) or of "0x.."; -1 if unknown.
int KeyCodeOf(const std::string& name) {
  for (const NamedKey& key : namedKeys) {
    if (key.name == name) return key.code;
  }
  const bool hex = name.size() >= 3 && name.size() <= 4 && name[0] == '0' && name[1] == 'x' &&
                   std::all_of(name.begin() + 2, name.end(), [](char ch) {
                     return std::isxdigit(static_cast<unsigned char>(ch));
                   });
  if (!hex) return -1;
  const int code = std::stoi(name.substr(2), nullptr, 16);
  return code < 0x80 ? code : -1;
}

// One line without its comment; appends its events or returns a reason.
std::string ParseLine(std::string_view line, std::vector<ScriptEvent>& events,
                      std::uint32_t& time) {
  const std::string_view timeField = NextField(line);
  if (timeField.empty()) return "bad time";
  std::uint64_t t = 0;
  for (const char ch : timeField) {
    if (ch < '0' || ch > '9') return "bad time";
    t = t * 10 + static_cast<std::uint64_t>(ch - '0');
    if (t > maxTime) return "time too large";
  }
  if (t < time) return "time goes back";
  time = static_cast<std::uint32_t>(t);

  const std::string_view verb = NextField(line);
  if (verb == "type") {
    const std::string_view text = line.empty() ? line : line.substr(1);
    // The last release, T + 20k + 10, must fit the clock as T does.
    if (!text.empty() &&
        time + typeStepMs * (std::uint64_t{text.size()} - 1) + typeHoldMs > maxTime) {
      return "time too large";
    }
    for (std::size_t k = 0; k < text.size(); ++k) {
      const int code = TypedKeyCode(text[k]);
      if (code < 0) return "cannot type this character";
      const auto press = static_cast<std::uint32_t>(time + typeStepMs * k);
      events.push_back(KeyAt(press, static_cast<std::uint8_t>(code), std::string(1, text[k])));
      events.push_back(KeyAt(press + typeHoldMs, static_cast<std::uint8_t>(code | 0x80), {}));
    }
    return {};
  }
  const std::string_view argument = NextField(line);
  if (!NextField(line).empty()) return "too many fields";
  if (verb == "down" || verb == "up") {
    const int code = KeyCodeOf(std::string(argument));
    if (code < 0) return "unknown key";
    const auto make = static_cast<std::uint8_t>(code);
    events.push_back(verb == "down" ? KeyAt(time, make, DownChars(make))
                                    : KeyAt(time, static_cast<std::uint8_t>(make | 0x80), {}));
    return {};
  }
  if (verb == "shot") {
    if (!IsSafeShotName(argument)) return "bad shot name";
    events.push_back(ScriptEvent{time, ScriptEvent::Kind::shot, 0, {}, std::string(argument)});
    return {};
  }
  return "unknown verb";
}

}  // namespace

bool ParseScript(std::istream& in, ReplayScript& script, std::string& error) {
  std::vector<ScriptEvent> events;
  std::uint32_t time = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view content = std::string_view(line).substr(0, line.find('#'));
    if (std::all_of(content.begin(), content.end(), IsBlank)) continue;
    const std::string reason = ParseLine(content, events, time);
    if (!reason.empty()) {
      error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
    script.lastLineTime = time;
  }
  if (in.bad()) {
    error = "cannot be read";
    return false;
  }
  // A typed text's later characters fall among the lines that follow it.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  script.events = std::move(events);
  return true;
}

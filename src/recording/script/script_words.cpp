// Key names, the characters of a press, and hex bytes.
#include "recording/script/script_words.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "machine/keyboard.h"

namespace {

// Converts between the words of a script and the bytes they stand for. Key words go through
// namedKeys first and fall back on hex bytes in both directions, so what KeyWordOf writes for a
// code below 0x80 reads back through KeyCodeOf. Typed characters take another path, by their place
// in the keyboard's rows. Words that can't be read give nullopt, which leaves the error message to
// the caller.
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

// A digit's place is its value, for reading and writing alike, so the order matters.
constexpr std::string_view hexDigits = "0123456789abcdef";

constexpr std::string_view letterRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
// The code of each row's first letter; the rest follow one by one, so 'd', at place 2 of the
// second row, is 0x1E + 2 = 0x20.
constexpr std::uint8_t letterRowStart[] = {0x10, 0x1E, 0x2C};

int HexDigit(char ch) {
  // The cast to unsigned char comes first because tolower is undefined for negative values other
  // than EOF.
  const auto at = hexDigits.find(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::optional<std::uint8_t> KeyCodeOf(std::string_view word) {
  for (const NamedKey& key : namedKeys) {
    if (key.name == word) return static_cast<std::uint8_t>(key.code);
  }
  const std::optional<std::uint8_t> code = ByteOf(word);
  // The top bit marks a release in a scan byte, and the reader adds it itself for `up`, so a key's
  // code must come without it.
  if (!code || *code >= 0x80) return std::nullopt;
  return code;
}

std::string KeyWordOf(std::uint8_t code) {
  for (const NamedKey& key : namedKeys) {
    if (key.code == code) return std::string(key.name);
  }
  return ByteWord(code);
}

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
      // Two bytes, a zero and then the code. The braces keep the zero, where a C string would end
      // at it.
      return std::string{'\0', static_cast<char>(code)};
    default:
      return {};
  }
}

std::optional<std::uint8_t> TypedKeyCode(char ch) {
  if (ch == ' ') return keySpace;
  if (ch == '_') return 0x0C;  // Shift and the minus key
  if (ch == '0') return 0x0B;
  // '1' gives 0x02 and '9' gives 0x0A; '0' comes after them on the keyboard, hence its own test
  // above.
  if (ch >= '1' && ch <= '9') return static_cast<std::uint8_t>(0x02 + (ch - '1'));
  // Both cases give the same key; the feed passes the character itself along, which keeps its
  // case.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (int row = 0; row < 3; ++row) {
    const auto at = letterRows[row].find(lower);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(letterRowStart[row] + at);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> ByteOf(std::string_view word) {
  // One or two digits after the prefix, so the value can't pass 255: "0x5" gives 5 and "0xff"
  // gives 255.
  if (word.size() < 3 || word.size() > 4 || !word.starts_with("0x")) return std::nullopt;
  int value = 0;
  for (const char ch : word.substr(2)) {
    const int digit = HexDigit(ch);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
  }
  return static_cast<std::uint8_t>(value);
}

std::string ByteWord(std::uint8_t byte) {
  return "0x" + HexOf(std::string_view(reinterpret_cast<const char*>(&byte), 1));
}

std::string HexOf(std::string_view bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char ch : bytes) {
    // Made unsigned before the shift, as a negative char would index outside hexDigits.
    const auto byte = static_cast<unsigned char>(ch);
    hex += hexDigits[byte >> 4];
    hex += hexDigits[byte & 15];
  }
  return hex;
}

std::optional<std::string> BytesOfHex(std::string_view hex) {
  // An odd count would leave a digit without its pair. Empty input passes and gives an empty
  // string, so callers that need bytes check for that themselves.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

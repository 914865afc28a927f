// The words replay scripts and recordings share between reading and
// writing: key names, what a press of a key puts in the buffer, hex bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The make code of a key name (Left, Enter, ...) or of "0x.." below 0x80.
std::optional<std::uint8_t> KeyCodeOf(std::string_view word);
// The key's name, or its code as 0x.. when it has none.
std::string KeyWordOf(std::uint8_t code);

// The characters `down KEY` puts in the buffer with its make code.
std::string DownChars(std::uint8_t code);

// The make code of the key a `type` character comes from (US layout), or
// nullopt for a character no key types.
std::optional<std::uint8_t> TypedKeyCode(char ch);
// A typed character's press follows the one before it by this much, and
// its release follows the press.
constexpr std::uint32_t typeStepMs = 20;
constexpr std::uint32_t typeHoldMs = 10;

// "0x" and one or two hex digits: a byte.
std::optional<std::uint8_t> ByteOf(std::string_view word);
// A byte as 0x and two lowercase hex digits.
std::string ByteWord(std::uint8_t byte);

// Bytes as pairs of lowercase hex digits, and back (nullopt unless the text
// is an even number of hex digits).
std::string HexOf(std::string_view bytes);
std::optional<std::string> BytesOfHex(std::string_view hex);

// Events as script lines.
#include "recording/script/script_writer.h"

#include <algorithm>

#include "recording/script/script_words.h"

namespace {

bool Printable(const std::string& text) {
  // The empty test is needed because all_of is true of an empty range. Bytes of 0x80 and above
  // fail whether char is signed or not.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; });
}

// The characters as hex, or "-" for none; for whoever reads the recording,
// a comment says what they are when they are printable.
std::string CharsWord(const std::string& chars) {
  if (chars.empty()) return "-";
  std::string word = HexOf(chars);
  // The quoted text runs to the end of the line, so whoever calls this must put the word last. The
  // one character A gives 41  # "A".
  if (Printable(chars)) word += "  # \"" + chars + "\"";
  return word;
}

// The short forms carry no characters, so they are chosen only when nothing is lost: a press whose
// characters equal DownChars of its code, or a release with none. Any other pairing keeps both
// parts in the `key` form.
std::string KeyWords(const ScriptEvent& event) {
  const std::uint8_t scanByte = event.scanByte;
  if (scanByte < 0x80 && event.chars == DownChars(scanByte)) return "down " + KeyWordOf(scanByte);
  if (scanByte >= 0x80 && event.chars.empty()) {
    // A release is its make code with the top bit set, so 0x9E is written as the key of 0x1E.
    return "up " + KeyWordOf(static_cast<std::uint8_t>(scanByte & 0x7F));
  }
  return "key " + ByteWord(scanByte) + " " + CharsWord(event.chars);
}

std::string Words(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::key:
      return KeyWords(event);
    case ScriptEvent::Kind::unbound:
      return "unbound " + CharsWord(event.chars);
    case ScriptEvent::Kind::letGo:
      return "letgo";
    case ScriptEvent::Kind::letGoPause:
      return "letgo pause";
    case ScriptEvent::Kind::set:
      return "set " + KeyWordOf(event.scanByte);
    case ScriptEvent::Kind::clear:
      return "clear " + KeyWordOf(event.scanByte);
    case ScriptEvent::Kind::shot:
      return "shot " + event.shotName;
    case ScriptEvent::Kind::pass:
      return "pass";
    case ScriptEvent::Kind::quit:
      return "quit";
    case ScriptEvent::Kind::type:
      // Unlike `key` and `unbound`, the characters go out as they are, not as hex.
      return "type " + event.chars;
    case ScriptEvent::Kind::end:
      return "end";
  }
  // Reached only by a kind outside the enumerators; the switch has no default.
  return {};
}

}  // namespace

std::string ScriptLine(const ScriptEvent& event) {
  return std::to_string(event.time) + " " + Words(event) + "\n";
}

std::string WallLine(const PaceMark& mark) {
  return std::to_string(mark.time) + " wall " + std::to_string(mark.sessionMs) + "\n";
}

std::string TableLine(const StartingTable& table) {
  // No bytes at all means there was no file, which the word none tells apart from a table's hex.
  return "0 table " + (table.bytes ? HexOf(*table.bytes) : std::string("none")) + "\n";
}

std::string HeadingLines(const RecordingHeading& heading) {
  return "0 program " + heading.program + " " + heading.version + "\n0 format " + heading.format +
         "\n";
}

std::string ClaimText(std::uint32_t time, const GameClaim& claim) {
  // The name comes last because CharsWord may add a comment after it, which would take in any
  // field that followed.
  return std::to_string(time) + " claim difficulty=" + std::to_string(claim.difficulty) +
         " speed=" + std::to_string(claim.speed) + " score=" + std::to_string(claim.score) +
         " level=" + std::to_string(claim.level) + " frames=" + std::to_string(claim.frames) +
         " rank=" + std::to_string(claim.rank) + " name=" + CharsWord(claim.name) + "\n";
}

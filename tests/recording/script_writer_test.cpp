// Writing recordings: every event comes back from the reader as it went in,
// in the plainest words that say it.
#include "recording/script/script_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "recording/script/script_reader.h"

namespace {

// Checks the lines that ScriptLine, TableLine and WallLine write, first as exact text and then by
// sending them through ParseScript and comparing the result with what went in. The writer and the
// reader must agree on what characters a key puts, because the writer leaves them out where the
// reader would supply the same ones. Key and Mark build the events, with the fields that a kind
// does not use left empty or zero.
ScriptEvent Key(std::uint32_t time, std::uint8_t scanByte, std::string chars) {
  return {time, ScriptEvent::Kind::key, scanByte, std::move(chars), {}};
}

ScriptEvent Mark(std::uint32_t time, ScriptEvent::Kind kind, std::string shotName = {}) {
  return {time, kind, 0, {}, std::move(shotName)};
}

}  // namespace

TEST(ScriptWriter, LinesInThePlainestWords) {
  struct Case {
    ScriptEvent event;
    const char* line;
  };
  // `down` and `up` serve only where reading them back gives the same characters. Enter with "\r"
  // is `down Enter`, but Enter with nothing needs `key 0x1c -`, or the reader would add the "\r".
  // A release that carries characters needs `key` as well. The byte 0x80 without characters is the
  // release of code 0, so `up 0x00`.
  for (const Case& c : {Case{Key(30, 0x1C, "\r"), "30 down Enter\n"},
                        {Key(30, 0x9C, ""), "30 up Enter\n"},
                        {Key(31, 0x48, std::string("\0H", 2)), "31 down Up\n"},
                        {Key(31, 0x1E, ""), "31 down 0x1e\n"},
                        {Key(31, 0x80, ""), "31 up 0x00\n"},
                        {Key(32, 0x1E, "a"), "32 key 0x1e 61  # \"a\"\n"},
                        {Key(32, 0x1C, ""), "32 key 0x1c -\n"},
                        {Key(32, 0x9E, "x"), "32 key 0x9e 78  # \"x\"\n"},
                        {Key(32, 0x47, std::string("\0G", 2)), "32 key 0x47 0047\n"},
                        {Mark(40, ScriptEvent::Kind::letGo), "40 letgo\n"},
                        {Mark(40, ScriptEvent::Kind::letGoPause), "40 letgo pause\n"},
                        {{40, ScriptEvent::Kind::set, 0x4B, "", ""}, "40 set Left\n"},
                        {{40, ScriptEvent::Kind::clear, 0x1E, "", ""}, "40 clear 0x1e\n"},
                        {{40, ScriptEvent::Kind::unbound, 0, "q", ""}, "40 unbound 71  # \"q\"\n"},
                        {{40, ScriptEvent::Kind::unbound, 0, "", ""}, "40 unbound -\n"},
                        {Mark(40, ScriptEvent::Kind::pass), "40 pass\n"},
                        {Mark(41, ScriptEvent::Kind::shot, "vexa-0001"), "41 shot vexa-0001\n"},
                        {Mark(42, ScriptEvent::Kind::quit), "42 quit\n"}}) {
    EXPECT_EQ(ScriptLine(c.event), c.line);
  }
}

TEST(ScriptWriter, EveryEventReadsBackAsItself) {
  std::vector<ScriptEvent> events;
  for (int scanByte = 0; scanByte < 256; ++scanByte) {
    const auto byte = static_cast<std::uint8_t>(scanByte);
    // Each of the 256 bytes meets no characters, those of Enter and of Space, a # that must not be
    // taken for a comment's start, and bytes that cannot be printed.
    for (const std::string& chars : {std::string(), std::string("\r"), std::string("a#b"),
                                     std::string("\0\xff", 2), std::string(" ")}) {
      events.push_back(Key(static_cast<std::uint32_t>(scanByte), byte, chars));
    }
  }
  // The keys above end at time 255 and the reader refuses a time that goes back, so the marks
  // start at 300.
  events.push_back(Mark(300, ScriptEvent::Kind::letGo));
  events.push_back(Mark(300, ScriptEvent::Kind::letGoPause));
  for (int code = 0; code < 128; ++code) {
    const auto make = static_cast<std::uint8_t>(code);
    events.push_back({300, ScriptEvent::Kind::set, make, {}, {}});
    events.push_back({300, ScriptEvent::Kind::clear, make, {}, {}});
  }
  events.push_back({300, ScriptEvent::Kind::unbound, 0, std::string("\0\x1b", 2), {}});
  events.push_back({300, ScriptEvent::Kind::unbound, 0, {}, {}});
  events.push_back(Mark(300, ScriptEvent::Kind::pass));
  events.push_back(Mark(300, ScriptEvent::Kind::shot, "a.b-c_1"));
  events.push_back(Mark(301, ScriptEvent::Kind::quit));
  // The zeros and the line break, 0x0a, show that the table travels as hex; the length 9 keeps the
  // zeros in the string.
  const StartingTable table{std::string("\x04pruk\0\0\x0a\xff", 9)};

  // The table goes first, since the reader refuses one that follows an event.
  std::string text = TableLine(table);
  for (const ScriptEvent& event : events) text += ScriptLine(event);
  std::istringstream in(text);
  ReplayScript script;
  std::string error;
  ASSERT_TRUE(ParseScript(in, script, error)) << error;
  EXPECT_EQ(script.table, table);
  EXPECT_EQ(script.events, events);
}

TEST(ScriptWriter, WallLinesReadBack) {
  const PaceMark mark{120, 4567};
  EXPECT_EQ(WallLine(mark), "120 wall 4567\n");
  std::istringstream in(WallLine(mark));
  ReplayScript script;
  std::string error;
  ASSERT_TRUE(ParseScript(in, script, error)) << error;
  EXPECT_EQ(script.pace, std::vector<PaceMark>{mark});
}

TEST(ScriptWriter, TableWithoutAFileSaysNone) {
  EXPECT_EQ(TableLine(StartingTable{}), "0 table none\n");
  // Each byte is two lower-case digits, so 0x01 keeps its leading zero.
  EXPECT_EQ(TableLine(StartingTable{std::string("\x01\xab", 2)}), "0 table 01ab\n");
}

// Reading replay scripts: verbs, keys, typed text, comments and errors.
#include "tools/replay/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Feeds short scripts from memory to ParseScript and checks the events it yields, with their order
// and times, or the error text. Parse expects success and hands back the script; ErrorOf expects
// failure and hands back the message. Both record a wrong outcome without stopping the test.
ReplayScript Parse(const std::string& text) {
  std::istringstream in(text);
  ReplayScript script;
  std::string error;
  EXPECT_TRUE(ParseScript(in, script, error)) << error;
  return script;
}

std::string ErrorOf(const std::string& text) {
  std::istringstream in(text);
  ReplayScript script;
  std::string error;
  // The cut to 40 characters keeps a text of millions of characters out of the failure message.
  EXPECT_FALSE(ParseScript(in, script, error)) << text.substr(0, 40);
  return error;
}

}  // namespace

TEST(ReplayScript, DownAndUpGiveMakeAndBreakCodes) {
  const ReplayScript script = Parse("10 down Enter\n20 up Enter\n30 down 0x1c\n40 down Ctrl\n");
  ASSERT_EQ(script.events.size(), 4u);
  EXPECT_EQ(script.events[0].scanByte, 0x1C);
  EXPECT_EQ(script.events[0].chars, "\r");
  // A release is the press code with the top bit set, 0x1C | 0x80 = 0x9C, and it puts no
  // characters.
  EXPECT_EQ(script.events[1].scanByte, 0x9C);
  EXPECT_EQ(script.events[1].chars, "");
  // A key given by its code acts as the same key given by its name.
  EXPECT_EQ(script.events[2].scanByte, 0x1C);
  EXPECT_EQ(script.events[2].chars, "\r");
  EXPECT_EQ(script.events[3].chars, "");
  EXPECT_EQ(script.lastLineTime, 40u);
}

TEST(ReplayScript, KeysThatPutCharacters) {
  struct Case {
    const char* key;
    std::string chars;
  };
  // The arrows put a zero byte and a letter, so their length is spelled out: without it the string
  // would end at the zero. 0x1e puts nothing, although typing "a" sends that same code with a
  // character.
  for (const Case& c : {Case{"Backspace", "\b"},
                        {"Esc", "\x1b"},
                        {"Space", " "},
                        {"Up", std::string("\0H", 2)},
                        {"Down", std::string("\0P", 2)},
                        {"Left", std::string("\0K", 2)},
                        {"Right", std::string("\0M", 2)},
                        {"Alt", ""},
                        {"0x1e", ""}}) {
    const ReplayScript script = Parse(std::string("0 down ") + c.key + "\n");
    ASSERT_EQ(script.events.size(), 1u);
    EXPECT_EQ(script.events[0].chars, c.chars) << c.key;
  }
}

TEST(ReplayScript, TypeSpreadsPressesAndInterleavesWithLaterLines) {
  const ReplayScript script = Parse("100 type aB_\n110 down Esc # a comment\n");
  ASSERT_EQ(script.events.size(), 7u);
  // Character k is pressed at T + 20k and released 10 later: a at 100 and 110, B at 120 and 130, _
  // at 140 and 150. At 110 the release from the earlier line comes before Esc.
  const std::uint32_t times[] = {100, 110, 110, 120, 130, 140, 150};
  const std::uint8_t codes[] = {0x1E, 0x9E, 0x01, 0x30, 0xB0, 0x0C, 0x8C};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(script.events[i].time, times[i]) << i;
    EXPECT_EQ(script.events[i].scanByte, codes[i]) << i;
  }
  EXPECT_EQ(script.events[0].chars, "a");
  EXPECT_EQ(script.events[3].chars, "B");
  EXPECT_EQ(script.events[5].chars, "_");
  // This is the time of the last line, not of the last event, which is at 150.
  EXPECT_EQ(script.lastLineTime, 110u);
}

TEST(ReplayScript, TypeKeepsTrailingBlanksAndAcceptsEmptyText) {
  // Four characters, the last a blank, each give a press and a release.
  EXPECT_EQ(Parse("0 type a b \n").events.size(), 8u);
  EXPECT_TRUE(Parse("5 type\n").events.empty());
  EXPECT_EQ(Parse("5 type\n").lastLineTime, 5u);
}

TEST(ReplayScript, TypedTextMayEndAtTheLastTimeTheClockHolds) {
  // The release falls at 3999999990 + 10 = 4000000000, the largest time accepted; an empty text
  // there adds nothing later.
  const ReplayScript script = Parse("3999999990 type a\n4000000000 type\n");
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[1].time, 4000000000u);
  EXPECT_EQ(script.lastLineTime, 4000000000u);
}

TEST(ReplayScript, LeadingZerosAreStillATime) {
  // Eleven digits are fine while the value is small, so the limit is on the value and not on the
  // length.
  EXPECT_EQ(Parse("00000000010 down Enter\n").events.at(0).time, 10u);
}

TEST(ReplayScript, CommentsBlankLinesAndShots) {
  const ReplayScript script = Parse("# heading\n\n   \n\t7\tshot menu-1 # the menu\n");
  ASSERT_EQ(script.events.size(), 1u);
  EXPECT_EQ(script.events[0].kind, ScriptEvent::Kind::shot);
  EXPECT_EQ(script.events[0].shotName, "menu-1");
}

TEST(ReplayScript, MalformedLinesNameTheirNumber) {
  struct Case {
    std::string text;
    const char* error;
  };
  // Comment lines count in the line number, and 0x80 is no key because the top bit marks a
  // release.
  for (const Case& c :
       {Case{"10 down Enter\n5 up Enter\n", "line 2: time goes back"},
        {"x down Enter\n", "line 1: bad time"},
        {"-1 down Enter\n", "line 1: bad time"},
        {"10 down Shift\n", "line 1: unknown key"},
        {"10 down 0x80\n", "line 1: unknown key"},
        {"10 down 0x123\n", "line 1: unknown key"},
        {"10 press Enter\n", "line 1: unknown verb"},
        {"10 down Enter Esc\n", "line 1: too many fields"},
        {"#\n10 type a-b\n", "line 2: cannot type this character"},
        {"10 shot ../escape\n", "line 1: bad shot name"},
        {"10 shot\n", "line 1: bad shot name"},
        {"99999999999 down Enter\n", "line 1: time too large"},
        {"4000000001 down Enter\n", "line 1: time too large"},
        // The last release of a typed text, T + 20k + 10, fits the clock
        // as T does; in 32 bits the longest text here would wrap to 5 s.
        {"10 down Enter\n3999999991 type a\n", "line 2: time too large"},
        {"4000000000 type ab\n", "line 1: time too large"},
        {"4000000000 type " + std::string(15000000, 'a') + "\n", "line 1: time too large"}}) {
    EXPECT_EQ(ErrorOf(c.text), c.error) << c.text.substr(0, 40);
  }
}

// Reading replay scripts: verbs, keys, typed text, comments and errors.
#include "recording/script/script_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "recording/script/script_feed.h"

namespace {

// Hands script text to ParseScript and checks the events, marks, claims and table it gives, or the
// exact error with its line number. Parse is for text that must be read and ErrorOf for text that
// must be refused. Fed runs a parsed script on through ScriptFeed, which matters for `type`, since
// the reader keeps such a line as one event and the feed spreads it into keys. Parse reports a
// failure but still returns, so the tests check the number of events, or use at(), before they
// look at one.
ReplayScript Parse(const std::string& text) {
  std::istringstream in(text);
  ReplayScript script;
  std::string error;
  EXPECT_TRUE(ParseScript(in, script, error)) << error;
  return script;
}

// Gives the message of a read that must fail. Only the first 40 characters of the text go into a
// failure report, since some scripts here run to megabytes.
std::string ErrorOf(const std::string& text) {
  std::istringstream in(text);
  ReplayScript script;
  std::string error;
  EXPECT_FALSE(ParseScript(in, script, error)) << text.substr(0, 40);
  return error;
}

// Every event as a runner is handed them, `type` lines spread into keys.
std::vector<ScriptEvent> Fed(ReplayScript script) {
  // The script came by value, so its events can be moved out while the caller's own script stays
  // whole for later checks such as lastLineTime.
  ScriptFeed feed(std::move(script.events));
  std::vector<ScriptEvent> fed;
  // Script times end at 4000000000, below UINT32_MAX, so this one call makes every event due.
  feed.Feed(UINT32_MAX, [&fed](const ScriptEvent& event) { fed.push_back(event); });
  return fed;
}

}  // namespace

TEST(ReplayScript, DownAndUpGiveMakeAndBreakCodes) {
  const ReplayScript script = Parse("10 down Enter\n20 up Enter\n30 down 0x1c\n40 down Ctrl\n");
  ASSERT_EQ(script.events.size(), 4u);
  EXPECT_EQ(script.events[0].scanByte, 0x1C);
  EXPECT_EQ(script.events[0].chars, "\r");
  // A release is the make code with its top bit set, 0x1C | 0x80 = 0x9C, and it puts no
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
  // The arrows put two bytes, a zero and then a letter. Their strings need the length 2, as one
  // made from the bare literal would end at the zero and be empty. The code 0x1e is the key that
  // `type a` presses, but `down` gives it no character.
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

// Character k of a `type` line at time T is pressed at T + 20k and released 10 later. So aB_ at
// 100 gives 100/110, 120/130 and 140/150, and the 1 typed at 120 gives 120/130. With Esc at 110
// and Enter at 120 that makes ten events. Three presses meet at 120 and come in line order: B, 1,
// Enter.
TEST(ReplayScript, TypeSpreadsPressesAndInterleavesWithLaterLines) {
  const ReplayScript script =
      Parse("100 type aB_\n110 down Esc # a comment\n120 type 1\n120 down Enter\n");
  const std::vector<ScriptEvent> fed = Fed(script);
  ASSERT_EQ(fed.size(), 10u);
  // At equal times the earlier line's keys come first.
  const std::uint32_t times[] = {100, 110, 110, 120, 120, 120, 130, 130, 140, 150};
  const std::uint8_t codes[] = {0x1E, 0x9E, 0x01, 0x30, 0x02, 0x1C, 0xB0, 0x82, 0x0C, 0x8C};
  for (std::size_t i = 0; i < fed.size(); ++i) {
    EXPECT_EQ(fed[i].time, times[i]) << i;
    EXPECT_EQ(fed[i].scanByte, codes[i]) << i;
  }
  EXPECT_EQ(fed[0].chars, "a");
  EXPECT_EQ(fed[1].chars, "");
  // A capital is the plain key's code with the capital as its character; no Shift key is pressed
  // for it.
  EXPECT_EQ(fed[3].chars, "B");
  EXPECT_EQ(fed[4].chars, "1");
  EXPECT_EQ(fed[8].chars, "_");
  // The time of the last line, not of the last key: the typed _ is let go only at 150.
  EXPECT_EQ(script.lastLineTime, 120u);
}

TEST(ReplayScript, TypeKeepsTrailingBlanksAndAcceptsEmptyText) {
  // The blank before the line break is typed too: "a b " is four characters, each a press and a
  // release.
  EXPECT_EQ(Fed(Parse("0 type a b \n")).size(), 8u);
  EXPECT_TRUE(Fed(Parse("5 type\n")).empty());
  EXPECT_EQ(Parse("5 type\n").lastLineTime, 5u);
}

// The release falls at 3999999990 + 10 = 4000000000, the last time allowed. An empty text has no
// release to fit in, so it may stand at that last time itself.
TEST(ReplayScript, TypedTextMayEndAtTheLastTimeTheClockHolds) {
  const std::vector<ScriptEvent> fed = Fed(Parse("3999999990 type a\n4000000000 type\n"));
  ASSERT_EQ(fed.size(), 2u);
  EXPECT_EQ(fed[1].time, 4000000000u);
}

TEST(ReplayScript, ALongTypeLineIsKeptAsItsText) {
  // A line near the longest: its text is held once, not as two events a
  // character, and every key still comes out in its place.
  const std::string text(maxScriptLineBytes - 8, 'q');
  const ReplayScript script = Parse("10 type " + text + "\n");
  ASSERT_EQ(script.events.size(), 1u);
  EXPECT_EQ(script.events[0].chars, text);
  const std::vector<ScriptEvent> fed = Fed(script);
  ASSERT_EQ(fed.size(), 2 * text.size());
  // The last of n characters is pressed at 10 + 20(n - 1) and released 10 later; two characters
  // would end at 40.
  EXPECT_EQ(fed.back().time, 10 + 20 * (text.size() - 1) + 10);
  EXPECT_EQ(fed.back().scanByte, 0x90);
}

TEST(ReplayScript, LeadingZerosAreStillATime) {
  // Eleven digits, one more than the largest time has, so a limit on the count of digits would
  // refuse this line wrongly. The value decides.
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
  // The number in a message counts comment lines too, as the "#" case shows. Codes for `down` stop
  // at 0x7F, since the top bit marks a release. For typed text the last release is what must fit:
  // 3999999991 + 10 is one too many, and 60000 letters from 3999000000 end at 3999000000 + 20 *
  // 59999 + 10 = 4000199990.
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
        {"3999000000 type " + std::string(60000, 'a') + "\n", "line 1: time too large"}}) {
    EXPECT_EQ(ErrorOf(c.text), c.error) << c.text.substr(0, 40);
  }
}

// A `key` line states the byte and its characters apart, so it can say what `down` cannot: a
// letter's code with its letter, a key that put nothing, or a release byte with characters. The
// characters are pairs of hex digits, or - for none.
TEST(ReplayScript, KeyLinesGiveAnyScanByteWithItsOwnCharacters) {
  struct Case {
    const char* line;
    std::uint8_t scanByte;
    std::string chars;
  };
  for (const Case& c : {Case{"10 key 0x1e 61\n", 0x1E, "a"},
                        {"10 key 0x1E 41  # \"A\"\n", 0x1E, "A"},
                        {"10 key 0x9c -\n", 0x9C, ""},
                        {"10 key 0x39 -\n", 0x39, ""},  // Space that typed nothing
                        {"10 key 0x4b 004b\n", 0x4B, std::string("\0K", 2)},
                        {"10 key 0x80 ff\n", 0x80, "\xff"}}) {
    const ReplayScript script = Parse(c.line);
    ASSERT_EQ(script.events.size(), 1u) << c.line;
    EXPECT_EQ(script.events[0].kind, ScriptEvent::Kind::key) << c.line;
    EXPECT_EQ(script.events[0].scanByte, c.scanByte) << c.line;
    EXPECT_EQ(script.events[0].chars, c.chars) << c.line;
  }
}

TEST(ReplayScript, LetGoPassAndQuitAreMarksAtTheirTime) {
  const ReplayScript script = Parse("10 letgo\n10 pass\n15 letgo pause\n20 quit\n");
  ASSERT_EQ(script.events.size(), 4u);
  EXPECT_EQ(script.events[0].kind, ScriptEvent::Kind::letGo);
  EXPECT_EQ(script.events[1].kind, ScriptEvent::Kind::pass);
  // Marks at the same time stay in the order of their lines, and `pass` does not move the clock.
  EXPECT_EQ(script.events[1].time, 10u);
  EXPECT_EQ(script.events[2].kind, ScriptEvent::Kind::letGoPause);
  EXPECT_EQ(script.events[3].kind, ScriptEvent::Kind::quit);
  EXPECT_EQ(script.lastLineTime, 20u);
  // No table line at all is a different state from `table none`, which sets table but leaves its
  // bytes unset.
  EXPECT_FALSE(script.table.has_value());
}

TEST(ReplayScript, WallLinesMarkThePaceAndAreNoEvents) {
  const ReplayScript script = Parse("10 wall 250\n10 down Esc\n30 wall 4000000000\n");
  EXPECT_EQ(script.events.size(), 1u);
  // The session's time comes first and the wall time second. The wall time may go up to
  // 4000000000, the same bound as the line's own time.
  EXPECT_EQ(script.pace, (std::vector<PaceMark>{{10, 250}, {30, 4000000000u}}));
  EXPECT_EQ(script.lastLineTime, 30u);
}

TEST(ReplayScript, SetAndClearPutAnEntryRight) {
  const ReplayScript script = Parse("10 set Left\n20 clear 0x1e\n");
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].kind, ScriptEvent::Kind::set);
  // Both verbs take a key by name or by code and keep its make code, so Left becomes 0x4B.
  EXPECT_EQ(script.events[0].scanByte, 0x4B);
  EXPECT_EQ(script.events[1].kind, ScriptEvent::Kind::clear);
  EXPECT_EQ(script.events[1].scanByte, 0x1E);
}

TEST(ReplayScript, UnboundLinesGiveOnlyCharacters) {
  const ReplayScript script = Parse("10 unbound 61\n20 unbound -\n");
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].kind, ScriptEvent::Kind::unbound);
  EXPECT_EQ(script.events[0].chars, "a");
  EXPECT_EQ(script.events[1].chars, "");
}

TEST(ReplayScript, TableLineGivesTheStartingFile) {
  const ReplayScript none = Parse("# a recording\n0 table none\n30 down Enter\n");
  ASSERT_TRUE(none.table.has_value());
  EXPECT_FALSE(none.table->bytes.has_value());
  EXPECT_EQ(none.tableLine, 2);
  EXPECT_EQ(none.events.size(), 1u);
  const ReplayScript bytes = Parse("0 table 04707275ff00\n");
  ASSERT_TRUE(bytes.table.has_value());
  // The length 6 keeps the zero at the end, which a string made from the bare literal would drop.
  EXPECT_EQ(bytes.table->bytes, std::string("\x04pru\xff\0", 6));
}

TEST(ReplayScript, ARecordingCutOffPartWayKeepsItsWholeLines) {
  // The recorder ends every line: a last one without its break was being
  // written when the session ended, whatever it says, and is left out.
  struct Case {
    const char* text;
    std::size_t events;
    int cutOffLine;
  };
  // The second case reads as a whole line and is still dropped, since Enter might have been the
  // start of something longer. A comment without its break loses nothing, so cutOffLine stays 0,
  // which can be no line's number. This rule holds only for scripts with a table.
  for (const Case& c : {Case{"0 table none\n10 down Enter\n20 dow", 1, 3},
                        {"0 table none\n10 down Enter\n20 up Enter", 1, 3},
                        {"0 table none\n10 down Enter\n2", 1, 3},
                        {"0 table none\n10 down Enter\n# a comment", 1, 0},
                        {"# a recording\n0 table none\n10 type ab", 0, 3},
                        {"0 table none\n10 down Enter\n", 1, 0}}) {
    const ReplayScript script = Parse(c.text);
    EXPECT_EQ(script.events.size(), c.events) << c.text;
    EXPECT_EQ(script.cutOffLine, c.cutOffLine) << c.text;
    EXPECT_TRUE(script.table.has_value()) << c.text;
  }
  // A table cut off keeps nothing of the session.
  EXPECT_EQ(ErrorOf("0 table 0a0b"), "line 1: cut off");
  // A script without a table is read as it always was.
  EXPECT_EQ(Parse("10 down 0x1").events.at(0).scanByte, 0x01);
  EXPECT_EQ(Parse("10 down 0x1").cutOffLine, 0);
}

TEST(ReplayScript, LinesAndScriptsPastTheirLimitsAreRefusedByLine) {
  const std::string longest(maxScriptLineBytes, ' ');
  const std::string pass = "10 pass\n";
  struct Case {
    std::string text;
    const char* error;
  };
  // The length is checked before the cut-off rule: the last case has a table and an unfinished
  // last line, and is refused all the same.
  for (const Case& c :
       {Case{"10 down Enter\n" + longest + "x\n", "line 2: the line is longer than 64 KiB"},
        {"10 down Enter\n20 type " + std::string(maxScriptLineBytes, 'a'),
         "line 2: the line is longer than 64 KiB"},
        {std::string(maxScriptLineBytes * 3, '\0'), "line 1: the line is longer than 64 KiB"},
        {"0 table none\n" + std::string(maxScriptLineBytes + 1, 'a'),
         "line 2: the line is longer than 64 KiB"}}) {
    EXPECT_EQ(ErrorOf(c.text), c.error) << c.text.substr(0, 40);
  }
  // The longest line is still a line, and blanks are no event.
  EXPECT_TRUE(Parse(longest + "\n").events.empty());
  // Short lines up to the script's size, and one byte past it.
  std::string lines;
  // Adds whole eight-byte lines while the next one still fits.
  for (std::size_t size = 0; size + pass.size() <= maxScriptBytes; size += pass.size()) {
    lines += pass;
  }
  const std::size_t count = lines.size() / pass.size();
  EXPECT_EQ(Parse(lines).events.size(), count);
  // Fills any bytes the whole lines leave over with an unfinished comment, which is no event. The
  // script is then exactly maxScriptBytes long, and one more byte falls on line count + 1, with or
  // without such a filling.
  lines.append(maxScriptBytes - lines.size(), '#');
  EXPECT_EQ(Parse(lines).events.size(), count);
  EXPECT_EQ(ErrorOf(lines + "\n"),
            "line " + std::to_string(count + 1) + ": the script is longer than 16 MiB");
}

TEST(ReplayScript, MalformedRecordingLinesNameTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Characters need whole bytes, so one digit or three are refused. The opening lines have a fixed
  // order, all at time 0: `program`, `format`, then the table. A `format` with no `program` before
  // it is a bad format, a table straight after `program` is out of place, and so is a heading line
  // that is repeated or follows the table. After `end` another event is refused even at a later
  // time.
  for (const Case& c :
       {Case{"10 key 0x1e\n", "line 1: bad characters"},
        {"10 key 0x1e 6\n", "line 1: bad characters"},
        {"10 key 0x1e 6g\n", "line 1: bad characters"},
        {"10 key 0x1e - -\n", "line 1: too many fields"},
        {"10 key Enter -\n", "line 1: bad scan byte"},
        {"10 key 0x100 -\n", "line 1: bad scan byte"},
        {"10 letgo now\n", "line 1: bad letgo"},
        {"10 set\n", "line 1: unknown key"},
        {"10 clear 0x80\n", "line 1: unknown key"},
        {"10 set Left Right\n", "line 1: too many fields"},
        {"10 letgo pause now\n", "line 1: too many fields"},
        {"10 unbound\n", "line 1: bad characters"},
        {"10 wall\n", "line 1: bad session time"},
        {"10 wall 4000000001\n", "line 1: bad session time"},
        {"10 wall 1 2\n", "line 1: too many fields"},
        {"10 unbound 0\n", "line 1: bad characters"},
        {"10 quit 1\n", "line 1: too many fields"},
        {"10 down Enter 0d\n", "line 1: too many fields"},
        {"5 table none\n", "line 1: the table comes first, at time 0"},
        {"0 down Enter\n0 table none\n", "line 2: the table comes first, at time 0"},
        {"0 table none\n0 table none\n", "line 2: the table comes first, at time 0"},
        {"0 table\n", "line 1: bad table"},
        {"0 table 0a0\n", "line 1: bad table"},
        {"0 table none 0a\n", "line 1: too many fields"},
        {"0 format 1\n", "line 1: bad format"},
        {"0 program vexa\n", "line 1: bad program"},
        {"0 program vexa 0.53 x\n", "line 1: too many fields"},
        {"0 program vexa 0.53\n0 format\n", "line 2: bad format"},
        {"0 program vexa 0.53\n0 format 1 2\n", "line 2: too many fields"},
        {"0 program vexa 0.53\n0 format 1\n0 format 1\n",
         "line 3: the heading comes first, at time 0"},
        {"0 program vexa 0.53\n0 program vexa 0.53\n",
         "line 2: the heading comes first, at time 0"},
        {"0 table none\n0 program vexa 0.53\n", "line 2: the heading comes first, at time 0"},
        {"5 program vexa 0.53\n", "line 1: the heading comes first, at time 0"},
        {"0 program vexa 0.53\n0 table none\n", "line 2: the table comes first, at time 0"},
        {"10 end\n20 down Enter\n", "line 2: a line after the end"},
        {"10 end now\n", "line 1: too many fields"}}) {
    EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
  }
}

TEST(ReplayScript, HeadingClaimsAndEndAreRead) {
  const ReplayScript script = Parse(
      "# a recording\n0 program vexa 0.53\n0 format 1\n0 table none\n"
      "40 claim difficulty=2 speed=0 score=-3 level=4 frames=1234 rank=2 name=5a757a6b61\n"
      "90 claim difficulty=1 speed=50 score=0 level=1 frames=9 rank=0 name=-  # none\n"
      "95 end\n");
  EXPECT_EQ(script.heading, (RecordingHeading{"vexa", "0.53", "1"}));
  ASSERT_EQ(script.claims.size(), 2u);
  EXPECT_EQ(script.claims[0].line, 5);
  // The fields stand in the order of the line. The score may be below zero, and the name is hex,
  // where 5a is Z; the next claim's - is an empty name.
  EXPECT_EQ(script.claims[0].claim, (GameClaim{2, 0, -3, 4, 1234, 2, "Zuzka"}));
  EXPECT_EQ(script.claims[1].line, 6);
  EXPECT_EQ(script.claims[1].claim, (GameClaim{1, 50, 0, 1, 9, 0, ""}));
  // A claim is no event; the end is one, the last.
  ASSERT_EQ(script.events.size(), 1u);
  EXPECT_EQ(script.events[0].kind, ScriptEvent::Kind::end);
  EXPECT_EQ(script.endLine, 7);
  EXPECT_EQ(script.lastLineTime, 95u);
}

TEST(ReplayScript, AClaimWithAFieldWrongOrOutOfPlaceIsMalformed) {
  const std::string good = "difficulty=2 speed=0 score=3 level=1 frames=12 rank=1 name=41";
  struct Case {
    std::string fields;
    const char* error;
  };
  // The fields have one fixed order, and the error names the first one that is not where it should
  // be: with speed and difficulty swapped that is difficulty. A name of one digit is half a byte,
  // and the last name is good hex but eleven bytes long.
  for (const Case& c :
       {Case{"speed=0 difficulty=2 score=3 level=1 frames=12 rank=1 name=41",
             "line 1: bad claim difficulty"},
        {"difficulty=x speed=0 score=3 level=1 frames=12 rank=1 name=41",
         "line 1: bad claim difficulty"},
        {"difficulty=2 speed= score=3 level=1 frames=12 rank=1 name=41", "line 1: bad claim speed"},
        {"difficulty=2 speed=0 score=3 level=1 frames=99999999999 rank=1 name=41",
         "line 1: bad claim frames"},
        {"difficulty=2 speed=0 score=3 level=1 frames=12 rank=1", "line 1: bad claim name"},
        {"difficulty=2 speed=0 score=3 level=1 frames=12 rank=1 name=4", "line 1: bad claim name"},
        {"difficulty=2 speed=0 score=3 level=1 frames=12 rank=1 "
         "name=4142434445464748494a4b",
         "line 1: bad claim name"},
        {good + " more", "line 1: too many fields"},
        {"", "line 1: bad claim difficulty"}}) {
    EXPECT_EQ(ErrorOf("10 claim " + c.fields + "\n"), c.error) << c.fields;
  }
  // The line the others were spoiled from is itself good, so " more" fails only for being one
  // field too many.
  EXPECT_EQ(Parse("10 claim " + good + "\n").claims.size(), 1u);
}

TEST(ReplayScript, AFailedReadStillTellsTheHeading) {
  std::istringstream in("0 program vexa 9.99\n0 format 7\n0 table none\n10 fly\n");
  ReplayScript script;
  std::string error;
  EXPECT_FALSE(ParseScript(in, script, error));
  EXPECT_EQ(error, "line 4: unknown verb");
  EXPECT_EQ(script.heading, (RecordingHeading{"vexa", "9.99", "7"}));
  EXPECT_TRUE(script.events.empty());
}

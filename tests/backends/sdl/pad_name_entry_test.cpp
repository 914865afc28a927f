// The controller's name entry as keys: what each move types, a full name,
// the alphabet's ends, and the keyboard's characters followed.
#include "backends/sdl/pad_name_entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Move = PadNameEntry::Move;

// The strokes as "make:chars" words, Backspace's character as '<'.
std::string Keys(const std::vector<PadNameEntry::Stroke>& strokes) {
  std::string text;
  for (const PadNameEntry::Stroke& stroke : strokes) {
    if (!text.empty()) text += ' ';
    char make[8];
    std::snprintf(make, sizeof make, "%02x:", stroke.make);
    text += make;
    for (const char ch : stroke.chars) text += ch == 8 ? '<' : ch;
  }
  return text;
}

// Up pressed `count` times on a new character.
std::vector<Move> Ups(int count) {
  return std::vector<Move>(static_cast<std::size_t>(count), Move::up);
}

TEST(PadNameEntry, EachMoveTypesTheKeysAKeyboardWould) {
  const struct {
    const char* what;
    std::vector<Move> before;
    Move move;
    const char* keys;
  } cases[] = {
      {"Up on a new character types A", {}, Move::up, "1e:A"},
      {"Down on a new one types the last, _", {}, Move::down, "0c:_"},
      {"Up again takes A back for B", {Move::up}, Move::up, "0e:< 30:B"},
      {"Down from A wraps to _", {Move::up}, Move::down, "0e:< 0c:_"},
      {"Up from _ wraps to A", {Move::down}, Move::up, "0e:< 1e:A"},
      {"Z to a", Ups(26), Move::up, "0e:< 1e:a"},
      {"z to 0", Ups(52), Move::up, "0e:< 0b:0"},
      {"9 to _", Ups(62), Move::up, "0e:< 0c:_"},
      {"0 back to z", Ups(53), Move::down, "0e:< 2c:z"},
      {"Right keeps it: Up types anew", {Move::up, Move::up, Move::next}, Move::up, "1e:A"},
      {"Right with nothing chosen types nothing", {}, Move::next, ""},
      {"Left takes the chosen one back", {Move::up}, Move::back, "0e:<"},
      {"Left takes a kept one back", {Move::up, Move::next}, Move::back, "0e:<"},
      {"Left on an empty name types nothing", {}, Move::back, ""},
      {"after Left, Up types anew", {Move::up, Move::next, Move::up, Move::back}, Move::up, "1e:A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PadNameEntry entry;
    for (const Move move : c.before) entry.Take(move);
    EXPECT_EQ(Keys(entry.Take(c.move)), c.keys);
  }
}

TEST(PadNameEntry, ANameOfTenTakesNoMoreUntilOneIsTakenBack) {
  PadNameEntry entry;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Keys(entry.Take(Move::up)), "1e:A");
    entry.Take(Move::next);
  }
  EXPECT_EQ(Keys(entry.Take(Move::up)), "");
  EXPECT_EQ(Keys(entry.Take(Move::down)), "");
  EXPECT_EQ(Keys(entry.Take(Move::back)), "0e:<");
  EXPECT_EQ(Keys(entry.Take(Move::down)), "0c:_");
  // The tenth still being chosen steps in place.
  EXPECT_EQ(Keys(entry.Take(Move::down)), "0e:< 0a:9");
}

TEST(PadNameEntry, FollowsWhatTheKeyboardTypes) {
  PadNameEntry entry;
  entry.Take(Move::up);
  entry.Typed("x");  // the chosen A is kept, x follows
  EXPECT_EQ(Keys(entry.Take(Move::up)), "1e:A");
  entry.Typed(std::string("\0H", 2));  // an arrow's characters: H goes in
  entry.Typed("\x1b ");                // Esc and a blank: not in a name
  entry.Typed("\b");
  for (int i = 0; i < 7; ++i) entry.Typed("q");
  EXPECT_EQ(Keys(entry.Take(Move::up)), "") << "A, x, A, H, one back and seven q make ten";
  entry.Typed("\r");  // the name ends: a new one starts empty
  for (int i = 0; i < 9; ++i) entry.Typed("q");
  EXPECT_EQ(Keys(entry.Take(Move::up)), "1e:A");
  entry.Reset();
  EXPECT_EQ(Keys(entry.Take(Move::back)), "");
}

}  // namespace

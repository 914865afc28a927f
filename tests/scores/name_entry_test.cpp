// The name dialog: accepted characters, the ten-character limit, Backspace and the drawn box.
#include "scores/name_entry.h"

#include <gtest/gtest.h>

#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "support/fresh_program.h"
#include "typing.h"

namespace {

// The box as it should stand with the given characters typed into it.
Framebuffer ExpectedBox(std::string_view typed) {
  FreshProgram();
  const int cx = 319;
  graph.SetFillStyle(solidFill, 9);
  graph.Bar(cx - 150, 70, cx + 150, 130);
  graph.SetColor(15);
  graph.SetTextJustify(centreText, middleText);
  graph.OutTextXY(cx, 80, "Dostal si sa medzi 10 najlepsich");
  graph.SetTextJustify(leftText, middleText);
  graph.OutTextXY(cx - 140, 100, "Zadaj meno : ");
  graph.OutTextXY(cx - 28, 100, typed);
  return graph.Pixels();
}

// Pixels that differ between two screens, for a readable failure.
int DifferingPixels(const Framebuffer& shown, const Framebuffer& expected) {
  int count = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) count += shown[i] != expected[i];
  return count;
}

struct NameCase {
  const char* label;
  std::vector<Stroke> strokes;  // Enter follows
  std::string name;
  std::string drawn;
};

TEST(NameEntryTest, TypedNamesAndTheBoxTheyLeave) {
  const std::vector<Stroke> backspace{backspaceStroke};
  const std::vector<NameCase> cases = {
      {"BackspaceRemovesTheLast", Strokes("ABC") + backspace + Strokes("D"), "ABD", "ABD"},
      {"TenAtMost", Strokes("ABCDEFGHIJK"), "ABCDEFGHIJ", "ABCDEFGHIJ"},
      {"BackspaceAfterTheLimit", Strokes("ABCDEFGHIJK") + backspace, "ABCDEFGHI", "ABCDEFGHI"},
      {"RefillAfterTheLimit", Strokes("ABCDEFGHIJK") + backspace + Strokes("Z"), "ABCDEFGHIZ",
       "ABCDEFGHIZ"},
      {"EmptyIsMrBezmen", {}, "Mr. Bezmen", ""},
      {"BackspaceOnEmptyDoesNothing", backspace + Strokes("x") + backspace + backspace,
       "Mr. Bezmen", ""},
      {"LettersDigitsUnderscore", Strokes("aZ09_q"), "aZ09_q", "aZ09_q"},
      {"SpaceAndPunctuationIgnored", Strokes(" a-b.c "), "abc", "abc"},
      {"EscIgnored", std::vector<Stroke>{{0x01, "\x1b"}} + Strokes("e"), "e", "e"},
      {"ArrowsTypeTheirScanCodes", {upStroke, downStroke, leftStroke, rightStroke}, "HPKM", "HPKM"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessBackend& backend = FreshProgram();
    GuardAgainstHanging(backend);
    backend.Schedule(Typing(100, c.strokes + std::vector<Stroke>{enterStroke}));
    std::string name;
    ASSERT_NO_THROW(name = EnterName());
    EXPECT_EQ(name, c.name);
    const Framebuffer shown = graph.Pixels();
    EXPECT_EQ(DifferingPixels(shown, ExpectedBox(c.drawn)), 0);
  }
}

TEST(NameEntryTest, WaitingCharacterIsDrainedBeforeTyping) {
  // A character left in the buffer keeps the dialog waiting: the next key's
  // press takes it out and its own character goes with the release.
  HeadlessBackend& backend = FreshProgram();
  GuardAgainstHanging(backend);
  keyboardBuffer.Push('\r');
  backend.Schedule(Typing(100, Strokes("XY") + std::vector<Stroke>{enterStroke}));
  EXPECT_EQ(EnterName(), "Y");
}

}  // namespace

// The name dialog over the game's last screen.
#include "scores/name_entry.h"

#include "core/numbers.h"
#include "core/screen_texts.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "scores/highscores.h"

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;

bool AcceptedInName(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
         ch == '_';
}

void DrawNameBox(std::int16_t cx) {
  graph.SetFillStyle(solidFill, 9);
  graph.SetColor(15);
  graph.Bar(cx - 150, 70, cx + 150, 130);
  graph.SetTextJustify(centreText, middleText);
  const ScreenTexts& texts = Texts();
  graph.OutTextXY(cx, 80,
                  std::string(texts.rankedBefore) + IntToText(rankCount) += texts.rankedAfter);
  graph.SetTextJustify(leftText, middleText);
  graph.OutTextXY(cx - 140, 100, texts.namePrompt);
}

// x of the count-th typed character's cell.
std::int16_t CellX(std::int16_t cx, std::size_t count) {
  return static_cast<std::int16_t>(cx - 36 + 8 * static_cast<int>(count));
}

}  // namespace

std::string StoredName(std::string_view typed) {
  if (typed.empty()) return std::string("Mr. Bezmena").substr(0, longestName);
  return std::string(typed);
}

std::string EnterName(const std::function<void(std::string_view)>& typedSoFar) {
  const std::int16_t cx = graph.GetMaxX() / 2;
  DrawNameBox(cx);
  std::string name;
  // The character of the key that ended the game is not part of the name.
  while (KeyPressed()) WaitPass();
  char ch = 0;
  do {
    // An extended key's 0 is ignored and its scan code judged as a
    // character: the arrows type H, P, K and M.
    ch = ReadKey();
    if (AcceptedInName(ch)) {
      if (name.size() < longestName) {
        name += ch;
        graph.SetColor(15);
        graph.OutTextXY(CellX(cx, name.size()), 100, std::string(1, ch));
        if (typedSoFar) typedSoFar(name);
      }
    } else if (ch == backspace && !name.empty()) {
      // Two blocks: the last character's cell and the one after it.
      graph.SetColor(9);
      graph.OutTextXY(CellX(cx, name.size()), 100, "\xDB\xDB");
      name.pop_back();
      if (typedSoFar) typedSoFar(name);
    }
  } while (ch != enter);
  return StoredName(name);
}

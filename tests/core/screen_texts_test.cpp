// The texts of both languages keep the layout's rules: what the drawing
// code counts on about their lengths and their blank cells.
#include "core/screen_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// At 8 pixels a character, 26 of them end at 20 + 208 = 228; a 27th would reach 236 and cross the
// frame.
constexpr std::size_t panelCharacters = 26;  // from x = 20 to the frame at 230

class EveryLanguage : public testing::TestWithParam<Language> {
 protected:
  const ScreenTexts& texts = TextsOf(GetParam());
};

// Labels of exactly 18 characters put each value in the 19th cell and leave 26 - 18 = 8 cells for
// it. The longest value is found first, so each label is checked against the worst case.
TEST_P(EveryLanguage, SettingsValuesStartInOneColumnAndFitThePanel) {
  std::size_t longestValue = 0;
  for (int d = 1; d <= difficultyCount; ++d) {
    longestValue = std::max(longestValue, texts.difficultyNames[d].size());
  }
  for (const std::string_view word : texts.yesNoTexts) {
    longestValue = std::max(longestValue, word.size());
  }
  longestValue = std::max(longestValue, std::string("100%").size());
  for (int item = 1; item <= 4; ++item) {
    const std::string_view label = texts.menuItems[item];
    EXPECT_EQ(label.size(), 18u) << label;
    EXPECT_EQ(label.back(), ':') << label;
    EXPECT_LE(label.size() + longestValue, panelCharacters) << label;
  }
  for (const std::string_view item : texts.menuItems) EXPECT_LE(item.size(), panelCharacters);
}

TEST_P(EveryLanguage, HelpHasItsLinesWithinThePanel) {
  EXPECT_EQ(texts.helpLines[0], "");
  int empty = 0;
  for (int line = 1; line <= helpLineCount; ++line) {
    EXPECT_LE(texts.helpLines[line].size(), panelCharacters) << line;
    empty += texts.helpLines[line].empty() ? 1 : 0;
  }
  // The pages' blank rows stand where they stand in the game.
  EXPECT_EQ(texts.helpLines[25], "");
  EXPECT_EQ(texts.helpLines[28], "");
  EXPECT_EQ(empty, 2);
}

TEST_P(EveryLanguage, GaugeLabelsLeaveTheValueCellsBlank) {
  for (const std::string_view label : texts.gaugeLabels) {
    // Fatal, because substr(7, 5) throws on a label shorter than 7 characters. Cells 7 to 11 are
    // the five kept blank for the value, and cell 12 still belongs to the label.
    ASSERT_EQ(label.size(), 13u) << label;
    EXPECT_EQ(label.substr(7, 5), "     ") << label;
    EXPECT_NE(label[6], ' ') << label;
  }
}

TEST_P(EveryLanguage, ThePromptEndsACellBeforeTheName) {
  // The Slovak prompt, "Zadaj meno : ", is exactly 13 characters with its closing blank, so it has
  // no room to grow.
  EXPECT_LE(texts.namePrompt.size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::Values(Language::slovak, Language::english),
                         [](const testing::TestParamInfo<Language>& param) {
                           // googletest takes only letters, digits and underscores in these names
                           // and needs them to be unique within the suite.
                           return std::string(LanguageName(param.param));
                         });

TEST(Language, NamedByTheOptionsWords) {
  EXPECT_EQ(LanguageNamed("sk"), Language::slovak);
  EXPECT_EQ(LanguageNamed("en"), Language::english);
  // The match is exact: upper case, a full language name or a trailing blank gives an empty
  // result, not a default language.
  for (const char* other : {"", "SK", "english", "de", "en "}) {
    EXPECT_FALSE(LanguageNamed(other)) << other;
  }
  EXPECT_EQ(LanguageName(Language::english), "en");
  EXPECT_EQ(LanguageName(Language::slovak), "sk");
}

TEST(Language, TheDefaultIsSlovak) {
  // Compares addresses, so Texts() must hand out the Slovak table itself and not a copy with equal
  // words.
  EXPECT_EQ(&Texts(), &TextsOf(Language::slovak));
  EXPECT_EQ(Texts().namePrompt, "Zadaj meno : ");
}

}  // namespace

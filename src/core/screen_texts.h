// Every text the game shows on its screens or prints on its console, one
// table per language, each text standing where the Slovak one stands.
#pragma once

#include <array>
#include <string_view>

#include "core/language.h"
#include "core/settings.h"

inline constexpr int menuItemCount = 8;
inline constexpr int gaugeCount = 5;
inline constexpr int endBoxKindCount = 3;
inline constexpr int helpLineCount = 29;
inline constexpr int helpPageLines = 15;

// One box that ends a frame loop: its first line, and the text its number
// follows on the second.
struct EndBoxTexts {
  std::string_view firstLine;
  std::string_view valueText;
};

struct ScreenTexts {
  // The main list: its title, then its items top to bottom; the four
  // settings' labels are 18 characters, so their values start in one column.
  std::string_view menuTitle;
  std::array<std::string_view, menuItemCount> menuItems;
  // Indexed by difficulty; entry 0 is never used.
  std::array<std::string_view, difficultyCount + 1> difficultyNames;
  // Indexed by the choice: false, true.
  std::array<std::string_view, 2> yesNoTexts;

  // The high-score viewer.
  std::string_view highScoreTitle;
  std::string_view difficultyHeading;

  // The help pager: its title, followed by the first line's number, its way
  // out, its page turns, and its lines numbered from 1 (entry 0 is never
  // shown; trailing spaces are part of the text).
  std::string_view helpTitle;
  std::string_view helpExit;
  std::string_view helpUp;
  std::string_view helpDown;
  std::array<std::string_view, helpLineCount + 1> helpLines;

  // The status panel: level and lives, each followed by its number, and the
  // gauges' 13-character labels, a 7-character name, five cells for the
  // value and a unit, top to bottom.
  std::string_view levelLabel;
  std::string_view livesLabel;
  std::array<std::string_view, gaugeCount> gaugeLabels;

  // The pause box's two lines, and the boxes of a lost life, the game's end
  // and the next level, with the line under all three.
  std::string_view pauseGoOn;
  std::string_view pauseQuit;
  std::array<EndBoxTexts, endBoxKindCount> endBoxes;
  std::string_view endBoxLastLine;

  // The name dialog: the heading around the number of ranks, and the
  // 13-character prompt the typed name follows.
  std::string_view rankedBefore;
  std::string_view rankedAfter;
  std::string_view namePrompt;

  // The console: the high-score file missing (around its name) and written.
  std::string_view fileMissingBefore;
  std::string_view fileMissingAfter;
  std::string_view fileWritten;
};

// The texts of the language in force.
const ScreenTexts& Texts();
const ScreenTexts& TextsOf(Language chosen);

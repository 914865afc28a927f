// Everything the window program's command line and config file decide.
#pragma once

#include <string>

#include "core/language.h"
#include "options/window_options.h"

struct Options {
  WindowOptions window;
  Language language = Language::slovak;  // the screens' and the console's
  std::string dataDir;     // --data-dir or --user-data's; empty: the current directory
  bool userData = false;   // --user-data: dataDir is made when missing
  std::string recordPath;  // --record: where the session is written down
  std::string playPath;    // --play: the recording shown instead of a session
};

// The directory whose vexa.dat the program keeps its scores in; empty for
// the current directory.
std::string ScoreDirectory(const Options& options);

// A game started without a console (from Explorer) and told no folder
// keeps its scores beside the program when a vexa.dat is there already (a
// game carried on a stick), else in the player's data folder, made when
// missing as --user-data's is; where neither is known, as it was.
void PlaceScoresWithoutConsole(Options& options, const std::string& programFolder,
                               const std::string& playerFolder);

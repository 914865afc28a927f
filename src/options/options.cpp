// Where the scores live.
#include "options/options.h"

std::string ScoreDirectory(const Options& options) {
  return options.dataDir;
}

// Placeholder: the high-score file is being written.
#include "scores/highscores.h"

HighScoreTable highScores;

std::int16_t HighScoreEntry::Score() const { return 0; }
void HighScoreEntry::SetScore(std::int16_t) {}
bool HighScoreFileExists(const char*) { return false; }
void LoadHighScores() {}
void CreateDefaultHighScores() {}
void SaveHighScores() {}

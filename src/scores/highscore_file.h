// The file "vexa.dat": the high-score table's records, read at start-up and
// written at the end.
#pragma once

// True when a file of that name can be opened for reading.
bool HighScoreFileExists(const char* fileName);
// Reads the table, or, with no file, says so and creates the default one.
void LoadHighScores();
// Every rank "pruk" with 0, saved at once.
void CreateDefaultHighScores();
void SaveHighScores();
// Writes vexa.dat as SaveHighScores does, but prints no notice and ends
// nothing: for when the program may be stopped at once. Returns 0, or the
// error number with the old file left whole.
int SaveHighScoresQuietly();

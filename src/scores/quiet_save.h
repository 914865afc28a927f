// The save of the high-score table when the program may be stopped at once.
#pragma once

// Writes vexa.dat as SaveHighScores does, but prints no notice and ends
// nothing: returns 0, or the error number with the old file left whole.
int SaveHighScoresQuietly();

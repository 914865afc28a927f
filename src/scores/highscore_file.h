// The file "vexa.dat": the high-score table's records, read at start-up and
// written at the end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scores/highscores.h"

inline constexpr const char* highScoreFileName = "vexa.dat";
// The file's length: every record of every difficulty.
inline constexpr std::size_t highScoreFileSize =
    sizeof(HighScoreEntry) * difficultyCount * rankCount;

// False only when there is no file of that name (none, or a link that leads
// nowhere); anything there that cannot be opened and closed again ends the
// program with the load's run-time error.
bool HighScoreFileExists(const char* fileName);
// The directory whose vexa.dat is read and saved; empty, as at the start,
// for the current directory.
void SetHighScoreDirectory(std::string directory);
// vexa.dat in that directory.
std::string HighScoreFilePath();
// Reads the table and returns true, or, with no file, says so, creates the
// default one and returns false.
bool LoadHighScores();
// Every rank "pruk" with 0, saved at once.
void CreateDefaultHighScores();
void SaveHighScores();
// The table follows the stored one when another copy has changed it: the
// names this copy took stay in, by their rank.
void FollowStoredHighScores();
// Writes vexa.dat as SaveHighScores does, but prints no notice and ends
// nothing: for when the program may be stopped at once. Returns 0, or the
// error number with the old file left whole.
int SaveHighScoresQuietly();
// The bytes SaveHighScores would write for the table as it stands.
std::string HighScoreFileBytes();
// The table those bytes hold, read as LoadHighScores reads the file; none
// unless they are exactly the file's length.
std::optional<HighScoreTable> HighScoreTableOf(std::string_view bytes);

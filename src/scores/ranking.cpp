// Placeholder: ranking and name entry are being written.
#include "scores/ranking.h"

void RecordFinalScore(std::int16_t) {}
std::string EnterName() { return {}; }

// The names the hall keeps things by. A recording only grows as a visit goes
// on, so a game is named by its recording's bytes up to its claim: a copy
// saved part way through the visit and the whole visit's recording name the
// same game alike.
#pragma once

#include <string>
#include <string_view>

// SHA-256 of BYTES, lower-case hex, 64 digits.
std::string Sha256Hex(std::string_view bytes);

// The SHA-256 of RECORDING's bytes up to and including the line break of
// its line LINE (from 1); of all of it when it holds fewer lines.
std::string GameKey(std::string_view recording, int line);

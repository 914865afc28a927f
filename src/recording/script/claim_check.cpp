// Each claimed game set against the replayed one, field by field.
#include "recording/script/claim_check.h"

#include <algorithm>

namespace {

// Pairs the two lists of games by position and gives each pair the names of the claimed fields
// that differ. A pair with no names is one that GameCheck::Holds accepts, so each mismatch must
// leave at least one entry in wrong.
std::vector<std::string> WrongFields(const GameClaim& claimed, const GameClaim& replayed) {
  // Kept in the order of claimFieldNames, which is read by the same index: a difference in score
  // alone sets differ[2] and gives "score".
  const bool differ[] = {claimed.difficulty != replayed.difficulty,
                         claimed.speed != replayed.speed,
                         claimed.score != replayed.score,
                         claimed.level != replayed.level,
                         claimed.frames != replayed.frames,
                         claimed.rank != replayed.rank,
                         claimed.name != replayed.name};
  std::vector<std::string> wrong;
  for (std::size_t i = 0; i < std::size(differ); ++i) {
    if (differ[i]) wrong.emplace_back(claimFieldNames[i]);
  }
  return wrong;
}

}  // namespace

std::vector<GameCheck> CheckClaims(const std::vector<ClaimLine>& claims,
                                   const std::vector<GameClaim>& replayed) {
  // The longer list sets the size: three claims against two replayed games give three checks, the
  // last one with wrong as {"game"}.
  std::vector<GameCheck> games(std::max(claims.size(), replayed.size()));
  for (std::size_t i = 0; i < games.size(); ++i) {
    GameCheck& game = games[i];
    if (i < claims.size()) {
      game.line = claims[i].line;
      game.claimed = claims[i].claim;
    }
    if (i < replayed.size()) game.replayed = replayed[i];
    if (game.claimed && game.replayed) {
      game.wrong = WrongFields(*game.claimed, *game.replayed);
    } else {
      game.wrong = {"game"};
    }
  }
  return games;
}

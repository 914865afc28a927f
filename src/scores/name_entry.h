// The name dialog over the game's last screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Draws the dialog and returns the name typed, at most longestName
// characters, by the empty-name rule; `typedSoFar` hears of every change.
std::string EnterName(const std::function<void(std::string_view)>& typedSoFar = {});

// What a typed name is stored as: an empty one as "Mr. Bezmena" cut to the
// ten characters a name can hold, so without its final "a".
std::string StoredName(std::string_view typed);

// Which names the hall shows: the game's own letters, [A-Za-z0-9_], one to
// ten of them.
#pragma once

#include <string>

// "" when the hall keeps NAME, else why it leaves its game out.
std::string NameProblem(const std::string& name);

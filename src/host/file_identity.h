// Whether two names lead to one file, by the file itself where it exists
// (a second name, a link) and by where their links lead where it does not
// exist yet.
#pragma once

#include <string>

bool SameFile(const std::string& one, const std::string& other);

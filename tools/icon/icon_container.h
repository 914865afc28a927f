// The Windows icon file: PNG pictures of one icon at several sizes, packed
// into one .ico that the programs' resources carry.
#pragma once

#include <string>
#include <vector>

// The .ico bytes for the PNG files' bytes, in their order: empty when one
// is no PNG, or its side is not 1 to 256 pixels or not square.
std::string IconContainer(const std::vector<std::string>& pngs);

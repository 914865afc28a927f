// The whole config file with every default, as --print-config shows it.
#pragma once

#include <string>

std::string DefaultConfigText();

// The config file vexa.toml: read, never written. A line that does not parse,
// an unknown key or a bad value is reported on the warnings stream with the
// file, the line and the key, and only that entry is left out.
#pragma once

#include <cstdlib>
#include <ostream>
#include <string>

#include "options/input_names.h"
#include "options/options.h"
#include "options/window_options.h"

// $XDG_CONFIG_HOME/vexa/vexa.toml, else ~/.config/vexa/vexa.toml; empty
// when neither variable gives a place.
std::string DefaultConfigPath(const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME"),
                              const char* home = std::getenv("HOME"));

// Applies the file's entries over `options` (the window's and the language). A file that is not
// there changes nothing and says nothing unless `mustExist`; one that is no regular file or is
// larger than 1 MiB is reported and changes nothing.
void ReadConfigFile(const std::string& path, bool mustExist, const InputNames& names,
                    Options& options, std::ostream& warnings);

// The same for a file's text; `path` only names it in the warnings.
void ReadConfigText(const std::string& text, const std::string& path, const InputNames& names,
                    Options& options, std::ostream& warnings);

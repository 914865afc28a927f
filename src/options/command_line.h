// The window program's command line, read with CLI11, with the config file
// it names (or the usual one) read underneath it.
#pragma once

#include <optional>
#include <ostream>

#include "options/input_names.h"
#include "options/options.h"

struct CommandLine {
  Options options;
  // Set when the program is to end at once with this status: after --help,
  // --version or --print-config (0, or the error number of a write that
  // failed), or a bad option or value (2).
  std::optional<int> exitStatus;
};

// Help, version and the config text go to `out`; errors and the config
// file's warnings to `err`. Opens nothing but the config file.
CommandLine ReadCommandLine(int argc, const char* const* argv, const InputNames& names,
                            std::ostream& out, std::ostream& err);

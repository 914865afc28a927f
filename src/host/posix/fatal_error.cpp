// A POSIX program always has its standard streams: the error written there
// is all it shows.
#include "host/fatal_error.h"

void ShowFatalError(std::string_view) {}

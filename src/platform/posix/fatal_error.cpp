// A POSIX program always has its standard streams: the error written there
// is all it shows.
#include "platform/fatal_error.h"

void ShowFatalError(std::string_view) {}

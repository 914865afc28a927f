// Every global back to a fresh program start, with the screen open and blue
// as start-up leaves it, on a headless backend.
#pragma once

#include "backends/headless/headless_backend.h"

HeadlessBackend& FreshProgram();

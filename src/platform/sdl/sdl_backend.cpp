// Placeholder: the SDL window backend is being written.
#include "platform/sdl/sdl_backend.h"

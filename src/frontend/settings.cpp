// The player's choices, at their defaults in every run.
#include "frontend/settings.h"

Settings settings;

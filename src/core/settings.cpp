// The player's choices, at their defaults in every run.
#include "core/settings.h"

Settings settings;

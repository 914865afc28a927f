// Placeholder: the world tables and pearl removal are being written.
#include "world/bodies.h"

World world;

void RemovePearl(std::uint8_t) {}

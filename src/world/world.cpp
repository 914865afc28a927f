// The world tables, and taking a delivered pearl out of them.
#include "world/bodies.h"

World world;

void RemovePearl(std::uint8_t i) {
  // The last live pearl fills the gap, so entries 1..pearlCount stay packed.
  Pearl& entry = world.pearlTable[i];
  entry = world.pearlTable[world.pearlCount];
  entry.slot = i;
  world.pearlCount = static_cast<std::int16_t>(world.pearlCount - 1);
}

// Taking a delivered pearl out of the table keeps the live pearls packed.
#include <gtest/gtest.h>

#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// Fills the table with pearls that differ in every field, removes one with RemovePearl and checks
// that the last pearl's values now stand in its place. The slot is the exception: it must match
// the new position, not the old one.
struct RemovalCase {
  int count;
  int removed;
};

class RemovalTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalTest, LastPearlMovesIntoTheGap) {
  FreshProgram();
  const RemovalCase& c = GetParam();
  for (int i = 1; i <= c.count; ++i) {
    world.pearlTable[i].Init(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 10.0 * i,
                             20.0 * i, 0.1 * i, -0.2 * i);
  }
  world.pearlCount = static_cast<std::int16_t>(c.count);
  // A copy, since the removal may change the entry itself. When the last pearl is the one removed,
  // its entry lies past the new count but must still hold these values.
  const Pearl last = world.pearlTable[c.count];

  RemovePearl(static_cast<std::uint8_t>(c.removed));

  EXPECT_EQ(world.pearlCount, c.count - 1);
  const Pearl& entry = world.pearlTable[c.removed];
  EXPECT_EQ(entry.x, last.x);
  EXPECT_EQ(entry.y, last.y);
  EXPECT_EQ(entry.vx, last.vx);
  EXPECT_EQ(entry.vy, last.vy);
  EXPECT_EQ(entry.size, last.size);
  EXPECT_EQ(entry.radius, last.radius);
  EXPECT_EQ(entry.slot, c.removed);
  for (int i = 1; i <= world.pearlCount; ++i) EXPECT_EQ(world.pearlTable[i].slot, i);
}

INSTANTIATE_TEST_SUITE_P(Entries, RemovalTest,
                         ::testing::Values(RemovalCase{5, 3}, RemovalCase{5, 1}, RemovalCase{5, 5},
                                           RemovalCase{1, 1}, RemovalCase{20, 7}));

}  // namespace

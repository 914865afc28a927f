// The diver's pearl handling and weapon, with Space and Alt sharing one latch.
#include "diver_fixture.h"

namespace {

// A press sets the latch even if it achieves nothing, and the latch clears only in a frame that
// finds both Space and Alt up. Until then neither key acts, so going from one to the other without
// a pause does nothing.
TEST_F(DiverTest, SpaceWithNothingInReachSpendsThePress) {
  HoldKey(keySpace);
  Frames(1);
  EXPECT_EQ(diver().carried, 0);
  EXPECT_TRUE(keyLatch);

  // The pearl lies right on the diver and the charge is full, so the latch alone can stop Space
  // and Alt here.
  AddPearl(1, 4, 320, 300);
  diver().weaponCharge = 5000;
  Frames(1);
  HoldKey(keyAlt);
  Frames(1);
  EXPECT_EQ(diver().carried, 0) << "Space still held";
  EXPECT_FALSE(diver().weaponOn) << "Alt shares the spent latch";

  ReleaseKey(keySpace);
  Frames(1);
  EXPECT_FALSE(diver().weaponOn) << "Alt is still held";
  ReleaseKey(keyAlt);
  Frames(1);
  EXPECT_FALSE(keyLatch);
  HoldKey(keySpace);
  Frames(1);
  EXPECT_EQ(diver().carried, 1);
}

// Reach means DistSq below 400. The search goes by entry number and stops at the first match, so
// pearl 2 at 361 wins over pearl 3 at 0.25.
TEST_F(DiverTest, TakesTheFirstPearlInReachNotTheNearest) {
  AddPearl(1, 4, 320, 320);    // DistSq 400: out of reach
  AddPearl(2, 4, 320, 319);    // 361
  AddPearl(3, 4, 320, 300.5);  // nearest
  HoldKey(keySpace);
  Frames(1);
  EXPECT_EQ(diver().carried, 2);
}

TEST_F(DiverTest, OnePressNeverPicksUpAndDrops) {
  AddPearl(1, 4, 325, 300);
  HoldKey(keySpace);
  Frames(3);
  EXPECT_EQ(diver().carried, 1);
}

// The two steering frames without Space clear the latch, so the second press counts as a new one.
// The pearl gets the velocity the diver has at the end of the frame. Checking that it is not zero
// matters because a carried pearl's own velocity is kept at zero.
TEST_F(DiverTest, DroppedPearlTakesTheDiversVelocity) {
  Pearl& pearl = AddPearl(1, 4, 325, 300);
  HoldKey(keySpace);
  Frames(1);
  ReleaseKey(keySpace);
  HoldKey(keyRight);
  HoldKey(keyDown);
  Frames(2);
  HoldKey(keySpace);
  Frames(1);
  EXPECT_EQ(diver().carried, 0);
  EXPECT_EQ(pearl.vx, diver().vx);
  EXPECT_EQ(pearl.vy, diver().vy);
  EXPECT_NE(pearl.vx, 0.0);
}

// A charge of 3000 keeps the weapon on through the frame, so the weapon is what blocks the
// pick-up.
TEST_F(DiverTest, SpacePicksNothingWhileTheWeaponIsOn) {
  AddPearl(1, 4, 320, 300);
  diver().weaponOn = true;
  diver().weaponCharge = 3000;
  HoldKey(keySpace);
  Frames(1);
  EXPECT_EQ(diver().carried, 0);
}

struct SwitchOnCase {
  std::int16_t charge;
  bool on;
  std::int16_t chargeAfter;
};

class DiverSwitchOn : public DiverTest, public ::testing::WithParamInterface<SwitchOnCase> {};

// The charge grows before Alt is tested, so a frame that starts at 4995 ends on.
TEST_P(DiverSwitchOn, NeedsAFullCharge) {
  const SwitchOnCase& c = GetParam();
  diver().weaponCharge = c.charge;
  HoldKey(keyAlt);
  Frames(1);
  EXPECT_EQ(diver().weaponOn, c.on);
  EXPECT_EQ(diver().weaponCharge, c.chargeAfter);
  EXPECT_EQ(keyLatch != 0, c.on);  // a refused Alt spends nothing
}

// A frame adds 5 and the weapon needs 5000: 4990 reaches only 4995 and is refused. The frame that
// switches on takes nothing from the charge, and the charge does not grow past 5000.
INSTANTIATE_TEST_SUITE_P(Charges, DiverSwitchOn,
                         ::testing::Values(SwitchOnCase{4990, false, 4995},
                                           SwitchOnCase{4995, true, 5000},
                                           SwitchOnCase{5000, true, 5000}));

// The pearl starts at rest, so its 0.6 can only come from the diver: 0.5 plus one steering step of
// 0.1. The drop therefore follows the steering within the frame.
TEST_F(DiverTest, SwitchingOnDropsTheCarriedPearl) {
  Pearl& pearl = AddPearl(1, 4, 320, 300);
  diver().carried = 1;
  diver().weaponCharge = 5000;
  diver().vx = 0.5;
  HoldKey(keyRight);
  HoldKey(keyAlt);
  Frames(1);
  EXPECT_TRUE(diver().weaponOn);
  EXPECT_EQ(diver().carried, 0);
  EXPECT_DOUBLE_EQ(pearl.vx, 0.6);
  EXPECT_EQ(pearl.vy, diver().vy);
}

// The weapon uses 25 a frame, beginning with the frame after the switch: 199 frames leave 5000 -
// 4975 = 25, and the next one empties it. No key is down, so the latch set there clears in the
// following frame, which already charges again.
TEST_F(DiverTest, WeaponGoesOffByItselfAfterTwoHundredFrames) {
  diver().weaponCharge = 5000;
  HoldKey(keyAlt);
  Frames(1);
  ReleaseKey(keyAlt);
  Frames(199);
  EXPECT_TRUE(diver().weaponOn);
  EXPECT_EQ(diver().weaponCharge, 25);
  Frames(1);
  EXPECT_FALSE(diver().weaponOn);
  EXPECT_EQ(diver().weaponCharge, 0);
  EXPECT_TRUE(keyLatch) << "the empty charge sets the latch";
  Frames(1);
  EXPECT_EQ(diver().weaponCharge, 5);
}

// Frame 1 switches on, and frames 2 and 3 use 50. The frame with Alt released uses 25 and clears
// the latch. The frame that switches off still uses its 25, giving 4900. Two more frames with Alt
// held only charge, by 5 each.
TEST_F(DiverTest, AltSwitchesOffAtOnceAndTheChargeRefills) {
  diver().weaponCharge = 5000;
  HoldKey(keyAlt);
  Frames(3);
  EXPECT_TRUE(diver().weaponOn) << "one press switches only once";
  EXPECT_EQ(diver().weaponCharge, 4950);
  ReleaseKey(keyAlt);
  Frames(1);
  HoldKey(keyAlt);
  Frames(1);
  EXPECT_FALSE(diver().weaponOn);
  EXPECT_EQ(diver().weaponCharge, 4900);
  Frames(2);
  EXPECT_FALSE(diver().weaponOn);
  EXPECT_EQ(diver().weaponCharge, 4910);
}

TEST_F(DiverTest, ChargingStopsAtFull) {
  diver().weaponCharge = 4995;
  Frames(3);
  EXPECT_EQ(diver().weaponCharge, 5000);
}

}  // namespace

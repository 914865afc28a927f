// The key table and the keyboard buffer, fed as the keyboard hook feeds them.
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include "support/fresh_program.h"

// Feeds scan codes and typed characters to the key table and the keyboard buffer, then checks
// which keys read as held and which characters wait. KeyEvent drives both, TypingEvent the buffer
// alone, and LoseKeyboard lets the held keys go and may leave a pause request. This state belongs
// to the whole program, so FreshProgram comes before the first event of a test or case.
TEST(KeyTable, MakeSetsBreakClearsAndRepeatsChangeNothing) {
  FreshProgram();
  KeyEvent(0x1C, "");
  KeyEvent(0x1C, "");  // typematic repeat
  EXPECT_TRUE(KeyHeld(keyEnter));
  KeyEvent(0x4B, "");
  EXPECT_TRUE(KeyHeld(keyLeft));
  // 0x9C is 0x1C with the top bit set, the release of the key pressed above.
  KeyEvent(0x9C, "");
  EXPECT_FALSE(KeyHeld(keyEnter));
  EXPECT_TRUE(KeyHeld(keyLeft));  // the other key stays held
}

TEST(KeyTable, ByteEightyChangesNothingAndPrefixClearsEntry60) {
  FreshProgram();
  KeyEvent(0x00, "");
  KeyEvent(0x60, "");
  KeyEvent(0x80, "");
  EXPECT_TRUE(KeyHeld(0x00));
  // Without its top bit 0xE0 is 0x60, so the prefix acts as the release of that entry.
  KeyEvent(0xE0, "");
  EXPECT_FALSE(KeyHeld(0x60));
}

TEST(KeyTable, NotFedWithoutTheHook) {
  FreshProgram();
  RemoveKeyHook();
  // With the hook removed the character must still reach the buffer, though the table stays as it
  // was.
  KeyEvent(0x01, "\x1b");
  EXPECT_FALSE(KeyHeld(keyEsc));
  EXPECT_EQ(keyboardBuffer.Size(), 1);
}

TEST(KeyTable, ReleaseAllKeysLetsEverythingGo) {
  FreshProgram();
  KeyEvent(0x38, "");
  KeyEvent(0x39, " ");
  ReleaseAllKeys();
  EXPECT_FALSE(KeyHeld(keyAlt));
  EXPECT_FALSE(KeyHeld(keySpace));
}

TEST(KeyboardBuffer, EveryKeyEventFirstTakesOneWaitingCharacter) {
  FreshProgram();
  KeyEvent(0x1E, "a");
  KeyEvent(0x30, "b");  // takes the 'a' out first
  ASSERT_EQ(keyboardBuffer.Size(), 1);
  KeyEvent(0xB0, "");  // a release takes one too
  EXPECT_TRUE(keyboardBuffer.Empty());
}

TEST(KeyboardBuffer, HoldsSixteenAndDropsTheRest) {
  FreshProgram();
  // Characters of one event do not push each other out, so this fills the buffer in a single step.
  KeyEvent(0x1E, "abcdefghijklmnopqrst");  // one event, twenty characters
  ASSERT_EQ(keyboardBuffer.Size(), KeyboardBuffer::capacity);
  std::string read;
  while (!keyboardBuffer.Empty()) read += keyboardBuffer.Pop();
  EXPECT_EQ(read, "abcdefghijklmnop");
}

TEST(KeyTable, LosingTheKeyboardAsksForAPauseOnlyDuringAFrame) {
  const struct {
    const char* name;
    bool frameUnderWay;
    bool pause;
    bool asked;
  } cases[] = {
      {"in a frame", true, true, true},
      {"in a frame, pausing turned off", true, false, false},
      {"in a box or the menu", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProgram();
    KeyEvent(keyLeft, "");
    SetFrameUnderWay(c.frameUnderWay);
    LoseKeyboard(c.pause);
    EXPECT_FALSE(KeyHeld(keyLeft));
    EXPECT_FALSE(KeyHeld(keyEsc));  // the pause is asked for, not pressed
    EXPECT_EQ(TakePauseRequest(), c.asked);
    // Taking the request also clears it, so a second call finds none.
    EXPECT_FALSE(TakePauseRequest());  // once
  }
}

TEST(KeyboardBuffer, ATypingEventChangesOnlyTheBuffer) {
  FreshProgram();
  KeyEvent(0x1E, "a");
  TypingEvent("\r");  // takes the 'a' out first
  EXPECT_FALSE(KeyHeld(keyEnter));
  EXPECT_TRUE(KeyHeld(0x1E));
  ASSERT_EQ(keyboardBuffer.Size(), 1);
  EXPECT_EQ(keyboardBuffer.Pop(), '\r');
}

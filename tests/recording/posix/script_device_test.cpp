// Scripts read from devices that never end: refused at the first limit met,
// with no more than a line's bytes held.
#include <gtest/gtest.h>

#include <fstream>

#include "recording/script/script_reader.h"

TEST(ReplayScript, AnEndlessDeviceIsRefusedAtItsFirstLine) {
  struct Case {
    const char* device;
    const char* error;
  };
  for (const Case& c :
       {Case{"/dev/zero", "line 1: the line is longer than 64 KiB"}, {"/dev/null", ""}}) {
    std::ifstream in(c.device, std::ios::binary);
    ASSERT_TRUE(in) << c.device;
    ReplayScript script;
    std::string error;
    EXPECT_EQ(ParseScript(in, script, error), *c.error == '\0') << c.device;
    EXPECT_EQ(error, c.error) << c.device;
  }
}

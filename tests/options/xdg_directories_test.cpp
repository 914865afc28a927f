// The player's data directory: where the XDG rules put it.
#include "options/xdg_directories.h"

#include <gtest/gtest.h>

namespace {

TEST(UserDataDirectory, UnderXdgDataHomeElseHome) {
  EXPECT_EQ(UserDataDirectory("/x/data", "/home/p"), "/x/data/vexa");
  EXPECT_EQ(UserDataDirectory(nullptr, "/home/p"), "/home/p/.local/share/vexa");
  EXPECT_EQ(UserDataDirectory("", "/home/p"), "/home/p/.local/share/vexa");
  EXPECT_EQ(UserDataDirectory("relative", "/home/p"), "/home/p/.local/share/vexa");
  EXPECT_EQ(UserDataDirectory("relative", ""), "");
  EXPECT_EQ(UserDataDirectory(nullptr, nullptr), "");
}

}  // namespace

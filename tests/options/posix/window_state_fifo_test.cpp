// A FIFO where the window's place is kept never makes the start wait.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "options/window_state.h"
#include "support/scratch_directory.h"

namespace {

TEST(WindowState, FifoIsNoPlaceAndNoWait) {
  const ScratchDirectory scratch;
  const std::string fifo = (scratch.Path() / "window").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(ReadWindowPlace(fifo));
}

}  // namespace

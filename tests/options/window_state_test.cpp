// The window's place kept between runs: where the file is, the text written
// read back, and every damaged or hostile file taken for none.
#include "options/window_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// Takes a window place through its text form and through a file, and checks that it comes back
// equal or, when the text or file is unfit, not at all. WindowPlaceText and WindowPlaceOfText are
// each other's inverse, and WriteWindowPlace and ReadWindowPlace do the same by way of the disk.
// This place serves most tests as the sample; its negative x stands for a window partly off the
// left edge.
const WindowPlace left{-40, 1200, 1280, 960, true};

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(WindowState, UnderXdgStateHomeElseHome) {
  EXPECT_EQ(WindowStateFile("/x/state", "/home/p"), "/x/state/vexa/window");
  EXPECT_EQ(WindowStateFile(nullptr, "/home/p"), "/home/p/.local/state/vexa/window");
  EXPECT_EQ(WindowStateFile("relative", "/home/p"), "/home/p/.local/state/vexa/window");
  EXPECT_EQ(WindowStateFile(nullptr, nullptr), "");
}

TEST(WindowState, TextReadsBackAsThePlace) {
  EXPECT_EQ(WindowPlaceText(left),
            "vexa window 1\nx -40\ny 1200\nwidth 1280\nheight 960\nfullscreen 1\n");
  EXPECT_EQ(WindowPlaceOfText(WindowPlaceText(left)), left);
  // The smallest size that is taken; one pixel less in width, 639, is among the refused texts
  // below.
  const WindowPlace smallest{0, 0, 640, 480, false};
  EXPECT_EQ(WindowPlaceOfText(WindowPlaceText(smallest)), smallest);
}

TEST(WindowState, DamagedTextIsNoPlace) {
  const std::string good = WindowPlaceText(left);
  const std::string lines = "x 0\ny 0\nwidth 640\nheight 480\n";
  // Apart from the empty text, each case spoils one thing in an otherwise complete text, so
  // dropping a single check in the parser shows up as one named failure.
  const char* const cases[] = {
      "",
      "vexa window 2\nx 0\ny 0\nwidth 640\nheight 480\nfullscreen 0\n",
      "vexa window 1\ny 0\nx 0\nwidth 640\nheight 480\nfullscreen 0\n",  // out of order
      "vexa window 1\nx 0\ny 0\nwidth 640\nheight 480\nfullscreen 0",    // cut short
      "vexa window 1\nx 0\ny 0\nwidth 639\nheight 480\nfullscreen 0\n",  // under one screen
      "vexa window 1\nx 0\ny 0\nwidth 640\nheight 40000\nfullscreen 0\n",
      "vexa window 1\nx 99999999999\ny 0\nwidth 640\nheight 480\nfullscreen 0\n",
      "vexa window 1\nx +1\ny 0\nwidth 640\nheight 480\nfullscreen 0\n",
      "vexa window 1\nx 1 \ny 0\nwidth 640\nheight 480\nfullscreen 0\n",
      "vexa window 1\nx\ny 0\nwidth 640\nheight 480\nfullscreen 0\n",
      "vexa window 1\nx 0\ny 0\nwidth 640\nheight 480\nfullscreen 2\n",
      "vexa window 1\nx 0\ny 0\nwidth 640\nheight 480\nfullscreen 0\nmore 1\n",
      "vexa window 1\r\nx 0\ny 0\nwidth 640\nheight 480\nfullscreen 0\n",
  };
  for (const char* text : cases) EXPECT_FALSE(WindowPlaceOfText(text)) << text;
  // The text begins as a good one, so a parser that stopped after the fullscreen line would
  // wrongly take it.
  EXPECT_FALSE(WindowPlaceOfText(good + std::string(200, '\n')));
  EXPECT_FALSE(WindowPlaceOfText(std::string("vexa window 1\n") + '\0' + lines));
}

TEST(WindowState, WrittenWholeAndReadBack) {
  const ScratchDirectory scratch;
  const fs::path file = scratch.Path() / "state" / "vexa" / "window";
  // Neither state nor vexa has been made here, so the write has to make the parent folders itself.
  ASSERT_EQ(WriteWindowPlace(file.string(), left), 0);
  EXPECT_EQ(ReadWindowPlace(file.string()), left);
  // Its text is 58 bytes against 62 for the first place, so writing over the old file without
  // cutting it would leave 4 stray bytes and make it unreadable.
  const WindowPlace moved{10, 20, 700, 500, false};
  ASSERT_EQ(WriteWindowPlace(file.string(), moved), 0);
  EXPECT_EQ(ReadWindowPlace(file.string()), moved);
  // Nothing beside it: each write replaced the file whole.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator{}), 1);
}

TEST(WindowState, WriteRefusedLeavesWhatWasThere) {
  const ScratchDirectory scratch;
  const fs::path here = scratch.Path();
  // A directory with something in it cannot be replaced by a file, which forces the write to fail
  // at its target.
  fs::create_directories(here / "window" / "inside");
  EXPECT_NE(WriteWindowPlace((here / "window").string(), left), 0);
  EXPECT_TRUE(fs::is_directory(here / "window" / "inside"));
  // Only the window directory is left, so the failed write has cleared away any file of its own.
  EXPECT_EQ(std::distance(fs::directory_iterator(here), fs::directory_iterator{}), 1);
  // A regular file where a parent folder is needed makes the path impossible to create.
  WriteText(here / "file", "");
  EXPECT_NE(WriteWindowPlace((here / "file" / "window").string(), left), 0);
}

TEST(WindowState, FilesThatHoldNoPlaceAreNone) {
  const ScratchDirectory scratch;
  const fs::path here = scratch.Path();
  EXPECT_FALSE(ReadWindowPlace((here / "missing").string()));
  fs::create_directory(here / "directory");
  EXPECT_FALSE(ReadWindowPlace((here / "directory").string()));
  WriteText(here / "long", WindowPlaceText(left) + std::string(1 << 20, 'x'));
  EXPECT_FALSE(ReadWindowPlace((here / "long").string()));
  // The length is given because the text holds a zero byte, where a plain C string would end.
  WriteText(here / "garbage", std::string("\xff\xfe\x00vexa", 7));
  EXPECT_FALSE(ReadWindowPlace((here / "garbage").string()));
}

}  // namespace

// The Windows icon file: every size's PNG whole, found where its directory
// entry says, with the side Windows reads from the entry.
#include "tools/icon/icon_container.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/fresh_program.h"
#include "support/scratch_directory.h"
#include "tools/icon/icon_files.h"
#include "tools/icon/icon_scene.h"

namespace {

// The icon file is taken apart by hand, its numbers read with the lowest byte first, and compared
// with the PNGs that went into it. Both tests draw the scene once, take its pixels, and let
// IconPngBytes write and reread a PNG for each side. That helper writes to a relative path, so
// each test makes its ScratchDirectory first.
std::uint32_t LittleAt(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

std::string IconPngBytes(const IconPicture& picture, int side) {
  const std::filesystem::path path = std::to_string(side) + ".png";
  EXPECT_TRUE(WriteIconPng(picture, side, path.string())) << side;
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(IconContainer, HoldsEverySizeWhereItsEntrySays) {
  const ScratchDirectory scratch;
  FreshProgram();
  DrawIconScene();
  const IconPicture picture = IconPixels();
  const std::vector<int> sides{16, 32, 48, 256};
  std::vector<std::string> pngs;
  for (const int side : sides) pngs.push_back(IconPngBytes(picture, side));
  const std::string ico = IconContainer(pngs);
  ASSERT_GE(ico.size(), 6u + 16u * sides.size());
  EXPECT_EQ(LittleAt(ico, 0, 2), 0u);
  EXPECT_EQ(LittleAt(ico, 2, 2), 1u);  // an icon
  ASSERT_EQ(LittleAt(ico, 4, 2), sides.size());
  // Images start right after the 6-byte header and the 16-byte entries: with four sides, at byte
  // 70. From there END moves to where each next image must begin.
  std::size_t end = 6 + 16 * sides.size();
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const std::size_t entry = 6 + 16 * i;
    // The side has a single byte in the entry, which cannot hold 256.
    const std::uint32_t side = static_cast<std::uint32_t>(sides[i]) % 256;  // 256 is 0
    EXPECT_EQ(LittleAt(ico, entry, 1), side) << sides[i];
    EXPECT_EQ(LittleAt(ico, entry + 1, 1), side) << sides[i];
    EXPECT_EQ(LittleAt(ico, entry + 6, 2), 32u);
    const std::uint32_t size = LittleAt(ico, entry + 8, 4);
    const std::uint32_t offset = LittleAt(ico, entry + 12, 4);
    EXPECT_EQ(offset, end) << "entries follow each other without gaps";
    // Checked before substr, which throws when the offset lies past the end.
    ASSERT_LE(offset + size, ico.size());
    EXPECT_EQ(ico.substr(offset, size), pngs[i]) << sides[i];
    end = offset + size;
  }
  // No bytes are left over after the last image.
  EXPECT_EQ(end, ico.size());
}

TEST(IconContainer, RefusesWhatWindowsCannotShow) {
  const ScratchDirectory scratch;
  FreshProgram();
  DrawIconScene();
  const IconPicture picture = IconPixels();
  const std::string good = IconPngBytes(picture, 16);
  std::string notSquare = good;
  // A PNG keeps its height in bytes 20 to 23, highest first, so this turns 16 by 16 into 16 by 17.
  notSquare[23] = 17;  // the height's last byte
  // Written without trouble as a PNG, but 512 has no place in a one-byte side.
  std::string tooLarge = IconPngBytes(picture, 512);
  const struct {
    const char* what;
    std::string png;
  } cases[] = {{"no PNG", "GIF89a and more than enough bytes to read"},
               {"cut short", good.substr(0, 20)},
               {"not square", notSquare},
               {"larger than 256", tooLarge}};
  // A sound PNG goes first, so one bad picture must empty the whole result.
  for (const auto& bad : cases) EXPECT_EQ(IconContainer({good, bad.png}), "") << bad.what;
}

}  // namespace

// The pictures folder of the XDG user directories, read from the lines
// xdg-user-dirs writes; anything a shell would read otherwise is left out.
#include "options/pictures_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_directory.h"

namespace {

// Feeds xdg-user-dirs text to PicturesFolderOfText together with a home folder and compares the
// folder that comes back. The second test puts such a line in a user-dirs.dirs file in a scratch
// config folder, so PlayerPicturesFolder has to find and read it before adding VEXA. Refused text
// ends in the home's Pictures folder, or in an empty string when no absolute home is given.
TEST(PicturesFolder, TheLineNamingItElseHomePictures) {
  // The last assignment wins, so a followed by b gives b. $HOME counts only as a whole name:
  // $HOMEX is another variable and is refused.
  const struct {
    const char* text;
    const char* folder;
  } cases[] = {
      {"", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/p/Bilder"},
      {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/p/b"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/p"},
      {"XDG_PICTURES_DIR=\"relative/pics\"\n", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOMEX/pics\"\n", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/$(rm -rf ~)\"\n", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/a\\\"b\"\n", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/`id`\"\n", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=$HOME/bare\n", "/home/p/Pictures"},
      {" XDG_PICTURES_DIR=\"$HOME/indented\"\n", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=\"\"\n", "/home/p/Pictures"},
      {"XDG_PICTURES_DIR=\"\n", "/home/p/Pictures"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PicturesFolderOfText(c.text, "/home/p"), c.folder) << c.text;
  EXPECT_EQ(PicturesFolderOfText("XDG_PICTURES_DIR=\"/data/pics\"\n", nullptr), "/data/pics");
  // The value needs a home and there is none, so the result is empty rather than /pics.
  EXPECT_EQ(PicturesFolderOfText("XDG_PICTURES_DIR=\"$HOME/pics\"\n", nullptr), "");
  EXPECT_EQ(PicturesFolderOfText("", "relative"), "");
}

TEST(PicturesFolder, VexaInTheFolderTheConfigsUserDirsNames) {
  const ScratchDirectory scratch;
  const std::string config = (scratch.Path() / "config").string();
  std::filesystem::create_directory(config);
  EXPECT_EQ(PlayerPicturesFolder(config.c_str(), "/home/p"), "/home/p/Pictures/VEXA");
  // The temporary stream closes at the end of the statement, so the next read finds the whole
  // line.
  std::ofstream(config + "/user-dirs.dirs", std::ios::binary)
      << "XDG_PICTURES_DIR=\"$HOME/Obrazky\"\n";
  EXPECT_EQ(PlayerPicturesFolder(config.c_str(), "/home/p"), "/home/p/Obrazky/VEXA");
  // A file too long to be the user directories' is none of theirs.
  std::ofstream(config + "/user-dirs.dirs", std::ios::binary | std::ios::app)
      << std::string(1 << 20, '#');
  // The good line still stands first, so Pictures here means the file was refused whole, not read
  // up to a limit.
  EXPECT_EQ(PlayerPicturesFolder(config.c_str(), "/home/p"), "/home/p/Pictures/VEXA");
  EXPECT_EQ(PlayerPicturesFolder(nullptr, nullptr), "");
}

}  // namespace

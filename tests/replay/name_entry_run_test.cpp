// Name entry through whole runs: what is typed is what vexa.dat keeps.
#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"

namespace {

// Start a game, quit it from the pause box; the name dialog opens at 750 ms.
constexpr const char* quitAGame =
    "60 down Enter\n90 up Enter\n500 down Esc\n550 up Esc\n700 down Enter\n750 up Enter\n";

// Enter closes the name, then Down to KONIEC and Enter leaves the program.
constexpr const char* closeAndLeave =
    "3000 down Enter\n3050 up Enter\n3500 down Down\n3900 up Down\n4100 down Enter\n"
    "4150 up Enter\n";

std::string Record(std::uint8_t length, const std::string& name) {
  std::string bytes(13, '\0');
  bytes[0] = static_cast<char>(length);
  bytes.replace(1, name.size(), name);
  return bytes;
}

struct NameCase {
  const char* title;
  const char* typing;  // script lines between 1000 and 2900 ms
  std::string record;  // rank 1 of NORMALNA, as saved
};

class NameEntryRun : public testing::TestWithParam<NameCase> {};

TEST_P(NameEntryRun, SavesTheTypedName) {
  const NameCase& c = GetParam();
  const ReplayRun run = RunReplay(std::string(quitAGame) + c.typing + closeAndLeave);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string saved = run.ReadFile("vexa.dat");
  ASSERT_EQ(saved.size(), 390u);
  EXPECT_EQ(saved.substr(130, 13), c.record);
  // The old rank 1 moved down to rank 2; LAHKA and TAZKA are untouched.
  EXPECT_EQ(saved.substr(143, 13), Record(4, "pruk"));
  EXPECT_EQ(saved.substr(0, 13), Record(4, "pruk"));
  EXPECT_EQ(saved.substr(260, 13), Record(4, "pruk"));
}

INSTANTIATE_TEST_SUITE_P(
    Replay, NameEntryRun,
    testing::Values(
        // The name bytes after the name keep what the record held: "pruk".
        NameCase{"Correction",
                 "1000 type ABC\n1200 down Backspace\n1250 up Backspace\n1400 type D\n",
                 Record(3, "ABDk")},
        NameCase{"ElevenCharacters", "1000 type ABCDEFGHIJK\n", Record(10, "ABCDEFGHIJ")},
        NameCase{"BackspaceAfterTheLimit",
                 "1000 type ABCDEFGHIJK\n1500 down Backspace\n1550 up Backspace\n",
                 Record(9, "ABCDEFGHI")},
        NameCase{"EmptyName", "", Record(10, "Mr. Bezmen")},
        NameCase{"ArrowsTypeTheirScanCodes",
                 "1000 down Up\n1030 up Up\n1100 down Down\n1130 up Down\n1200 down Left\n"
                 "1230 up Left\n1300 down Right\n1330 up Right\n",
                 Record(4, "HPKM")},
        NameCase{"OnlyLettersDigitsAndUnderscore",
                 "1000 type a 1_Z\n1200 down Space\n1250 up Space\n", Record(4, "a1_Z")}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.title); });

}  // namespace

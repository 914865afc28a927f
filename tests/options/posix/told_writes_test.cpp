// --help, --version and --print-config whose text cannot be written (a full
// device, a closed standard output): the failed write is said on standard
// error and the program ends with its error number, never 0 with nothing
// written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "support/child_process.h"
#include "support/host.h"
#include "support/replay_run.h"

TEST(ToldWrites, TextThatCannotBeWrittenIsReportedWithItsNumber) {
  const struct {
    const char* label;
    std::function<void()> inChild;
    int status;
    const char* reason;
  } outputs[] = {
      {"full device",
       [] {
         const int fd = ::open("/dev/full", O_WRONLY);
         ::dup2(fd, STDOUT_FILENO);
         ::close(fd);
       },
       ENOSPC, "No space left on device"},
      {"closed", [] { ::close(STDOUT_FILENO); }, EBADF, "Bad file descriptor"},
  };
  const struct {
    const char* option;
    const char* what;
  } options[] = {
      {"--help", "the help"}, {"--version", "the version"}, {"--print-config", "the config"}};
  const std::string directory = MakeTemporaryDirectory("vexa-told");
  for (const auto& output : outputs) {
    for (const auto& option : options) {
      SCOPED_TRACE(std::string(output.label) + " " + option.option);
      const int status = RunChild(directory, {VEXA_GAME_BINARY, option.option}, output.inChild);
      EXPECT_EQ(status, output.status);
      EXPECT_EQ(ReadWholeFile(directory + "/errors.txt"),
                std::string("vexa: cannot write ") + option.what + ": " + output.reason + "\n");
    }
  }
  std::filesystem::remove_all(directory);
}

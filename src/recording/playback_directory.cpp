// Making and sweeping the playbacks' private directories.
#include "recording/playback_directory.h"

#include <filesystem>
#include <system_error>

#include "host/processes.h"
#include "host/temporary_names.h"

namespace {

constexpr const char* baseName = "vexa-play";

}  // namespace

void RemoveDeadPlaybackDirectories() {
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
  std::filesystem::directory_iterator item(folder, failure);
  // Nothing to sweep where the folder cannot be read; making one says why.
  for (const std::filesystem::directory_iterator end; !failure && item != end;
       item.increment(failure)) {
    const long owner = TemporaryOwner(item->path().filename().string(), baseName);
    std::error_code ignored;
    if (owner > 0 && ProcessEnded(owner)) std::filesystem::remove_all(item->path(), ignored);
  }
}

std::string MakePlaybackDirectory(std::string& error) {
  std::error_code failure;
  const std::string base = (std::filesystem::temp_directory_path(failure) / baseName).string();
  // A leftover of an earlier process of the same number is not ours to take.
  for (int attempt = 0; !failure && attempt < temporaryNameAttempts; ++attempt) {
    const std::string path = TemporaryName(base.c_str(), OwnProcessId(), attempt);
    // false without a failure for a name already there: another try.
    if (std::filesystem::create_directory(path, failure)) return path;
  }
  error = "no directory of its own: " + (failure ? failure.message() : "every name taken");
  return {};
}

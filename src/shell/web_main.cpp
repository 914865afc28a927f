// vexa.js: the game in a browser page.
#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "backends/web/page_storage.h"
#include "backends/web/web_backend.h"
#include "backends/web/web_page.h"
#include "core/language.h"
#include "machine/backend.h"
#include "recording/script_file.h"
#include "scores/highscore_file.h"
#include "scores/table_merge.h"
#include "shell/recorded_runs.h"
#include "shell/recording_check.h"

namespace {

// Every visit is recorded here; the page's "Save recording" downloads it.
constexpr const char* recordingPath = "/recording.vexa";
constexpr const char* recordingEndPath = "/recording-end.vexa";
// Where the page puts a high-score table the player loads.
constexpr const char* broughtTablePath = "/brought.dat";

// The recording the page put in /watch to be shown instead, or "".
std::string WatchedRecording() {
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator("/watch", none)) {
    return entry.path().string();
  }
  return {};
}

// The recording's claims checked first, at full speed, with the verdict
// beside the picture; the check leaves the program as it started, so the
// watching is the same as without it. One that cannot be read is refused
// by the playback.
int Watch(Backend& backend, const std::string& path) {
  std::string text;
  std::string error;
  if (ReadScriptFileText(path, text, error)) {
    VexaPageChecking();
    const VerifyReport report = VerifyRecording(text);
    VexaPageVerdict(VerdictLine(report).c_str(), report.verdict == Verdict::held);
  }
  return RunPlayback(backend, path);
}

}  // namespace

// The page is going away (hidden, closed, reloaded): a name not yet stored
// goes to the page's storage now.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaSaveNow() {
  SaveNow();
}

// Another tab stored a new table: this one follows it, keeping its own new
// names, so the viewer and the next save see both.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaStoredTableChanged() {
  FollowStoredHighScores();
}

// "Save recording": the lines the saved copy ends with, which say it was
// saved with the session going on, put in a file for the page to add.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaWriteRecordingEnd() {
  std::ofstream(recordingEndPath, std::ios::binary | std::ios::trunc) << RecordingEndLines();
}

// The page saved the picture as it stands: the recording keeps the moment.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaPictureSaved(int number) {
  NoteScreenshot(ScreenshotName(number));
}

// The player chose the colours the picture is shown in, by their order in
// the page's list: the game's own, deuteranopia, protanopia, tritanopia.
extern "C" EMSCRIPTEN_KEEPALIVE void VexaChoosePalette(int choice) {
  if (choice >= 0 && choice < paletteChoiceCount) {
    ShowPageInPalette(static_cast<PaletteChoice>(choice));
  }
}

// "Load scores": the table the page put in broughtTablePath goes in by the
// ranking rule and is stored at once. Returns how many of its records took
// a rank, or -1 when it is no table (not 390 bytes), changing nothing.
extern "C" EMSCRIPTEN_KEEPALIVE int VexaTakeInScores() {
  std::string bytes;
  {
    std::ifstream in(broughtTablePath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::error_code none;
  std::filesystem::remove(broughtTablePath, none);
  const std::optional<HighScoreTable> brought = HighScoreTableOf(bytes);
  if (!brought) return -1;
  const int taken = TakeInTable(*brought);
  if (taken > 0) SaveNow();
  return taken;
}

// The page starts the program with "--language sk" or "--language en".
int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::optional<Language> named = LanguageNamed(argv[i + 1]);
    if (std::string_view(argv[i]) == "--language" && named) language = *named;
  }
  static WebBackend backend;
  static PageStorage storage;
  UseBackend(backend);
  UseStoredFiles(storage);
  const std::string watched = WatchedRecording();
  const int status =
      watched.empty() ? RunRecorded(backend, recordingPath) : Watch(backend, watched);
  VexaPageEnded(status);
  return status;
}

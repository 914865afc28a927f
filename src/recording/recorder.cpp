// Writing the session down as it is played.
#include "recording/recorder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "host/cut_file.h"
#include "machine/console.h"
#include "recording/script/recording_heading.h"
#include "recording/script/script_writer.h"

namespace {

// The pace a playback keeps is as good as this.
constexpr std::int64_t paceStepMs = 100;

}  // namespace

Recorder::Recorder(Backend& liveBackend, std::FILE* file, std::string fileName)
    : BackendWrapper(liveBackend), out(file), name(std::move(fileName)) {
  // Each line goes to the file in one write, none of it held back.
  std::setvbuf(out, nullptr, _IONBF, 0);
  UseKeyDoor(this);
  RegisterScreenshotNote([this](const std::string& shot) {
    // vexa-replay writes the same picture under the same name.
    Write({0, ScriptEvent::Kind::shot, 0, {}, std::filesystem::path(shot).stem().string()});
  });
  WriteText("# A VEXA session: vexa-replay replays it, vexa --play shows it.\n");
  WriteText(HeadingLines(ThisProgramsHeading()));
}

Recorder::~Recorder() {
  RegisterScreenshotNote({});
  UseKeyDoor(nullptr);
  std::fclose(out);
}

void Recorder::StartFrom(const StartingTable& table) {
  WriteText(TableLine(table));
}

void Recorder::SleepUntil(std::uint32_t ms) {
  Run([this, ms] { live.SleepUntil(ms); });
}

void Recorder::WaitPass() {
  Run([this] { live.WaitPass(); });
}

template <typename Pass>
void Recorder::Run(Pass pass) {
  BeginPass();
  try {
    pass();
  } catch (const QuitRequest&) {
    Write({0, ScriptEvent::Kind::quit, 0, {}, {}});
    throw;
  }
}

void Recorder::BeginPass() {
  const std::uint32_t now = ReplayClockMs();
  if (now != passTime) {
    passTime = now;
    earlierPassesAtTime = 0;
    passLinesAtTime = 0;
  } else {
    ++earlierPassesAtTime;
  }
  const std::uint32_t sessionMs = live.NowMs();
  const std::int64_t lead = std::int64_t{sessionMs} - passTime;
  if (lead >= markedLead + paceStepMs) {
    markedLead = lead;
    WriteText(WallLine({passTime, sessionMs}));
  }
}

void Recorder::GameEnded(const GameClaim& claim) {
  WriteText(ClaimText(passTime, claim));
  live.GameEnded(claim);
}

std::string Recorder::EndLines() const {
  std::string lines;
  // Not written to the file, where they would hold back the next passes.
  for (int written = passLinesAtTime; written < earlierPassesAtTime; ++written) {
    lines += ScriptLine({passTime, ScriptEvent::Kind::pass, 0, {}, {}});
  }
  return lines + ScriptLine({passTime, ScriptEvent::Kind::end, 0, {}, {}});
}

void Recorder::KeyEvent(std::uint8_t scanByte, std::string_view chars) {
  ApplyKeyEvent(scanByte, chars);
  Write({0, ScriptEvent::Kind::key, scanByte, std::string(chars), {}});
}

void Recorder::TypingEvent(std::string_view chars) {
  ApplyTypingEvent(chars);
  Write({0, ScriptEvent::Kind::unbound, 0, std::string(chars), {}});
}

void Recorder::LoseKeyboard(bool pause) {
  ApplyLoseKeyboard(pause);
  Write({0, pause ? ScriptEvent::Kind::letGoPause : ScriptEvent::Kind::letGo, 0, {}, {}});
}

void Recorder::CorrectKey(std::uint8_t code, bool held) {
  const bool before = KeyHeld(code);
  ApplyCorrectKey(code, held);
  if (KeyHeld(code) == before) return;
  Write({0,
         held ? ScriptEvent::Kind::set : ScriptEvent::Kind::clear,
         static_cast<std::uint8_t>(code & 0x7F),
         {},
         {}});
}

void Recorder::Write(ScriptEvent event) {
  event.time = passTime;
  for (; passLinesAtTime < earlierPassesAtTime; ++passLinesAtTime) {
    WriteText(ScriptLine({passTime, ScriptEvent::Kind::pass, 0, {}, {}}));
  }
  WriteText(ScriptLine(event));
}

void Recorder::WriteText(const std::string& text) {
  if (failed) return;
  // Each line reaches the file at once: a crash keeps every pass before it.
  const std::size_t done = std::fwrite(text.data(), 1, text.size(), out);
  if (done == text.size()) {
    whole += static_cast<std::int64_t>(done);
    return;
  }
  const int error = errno;
  failed = true;
  // A full disk or a size limit took part of the line: it is taken back, so
  // the recording ends with the last pass it holds whole.
  std::clearerr(out);
  const int cut = done == 0 ? 0 : CutFile(out, whole);
  std::fprintf(stderr, "vexa: %s: %s; the session is recorded no further%s\n", name.c_str(),
               std::strerror(error), cut == 0 ? "" : ", its last line left unfinished");
}

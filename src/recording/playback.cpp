// Showing a recording: its events at their passes, the player's keys kept
// out, the viewer's keys acting on the pace and the place.
#include "recording/playback.h"

#include <algorithm>
#include <utility>

#include "machine/console.h"
#include "recording/script/script_keys.h"

namespace {

// At full speed the window still shows a frame, takes its keys and renames
// itself this often, and no more: showing each would cost more than the run.
constexpr std::uint32_t fullSpeedShowMs = 20;
// A paused playback looks at its keys this often.
constexpr std::uint32_t pausedPassMs = 20;

std::uint32_t LastTime(const std::vector<ScriptEvent>& events, const std::vector<PaceMark>& pace) {
  std::uint32_t last = events.empty() ? 0 : events.back().time;
  if (!pace.empty()) last = std::max(last, pace.back().time);
  return last;
}

std::uint32_t SessionAt(std::uint32_t replayMs, std::int64_t lead) {
  return static_cast<std::uint32_t>(std::max<std::int64_t>(0, replayMs + lead));
}

}  // namespace

Playback::Playback(Backend& liveBackend, std::vector<ScriptEvent> recorded,
                   std::vector<PaceMark> marks, std::function<WatchedGame()> watchedGame)
    : BackendWrapper(liveBackend),
      events(std::move(recorded)),
      pace(std::move(marks)),
      watched(std::move(watchedGame)),
      lastEventMs(LastTime(events, pace)),
      feed(events) {
  const std::int64_t lastLead =
      pace.empty() ? 0 : std::int64_t{pace.back().sessionMs} - pace.back().time;
  totalMs = SessionAt(lastEventMs, lastLead);
  watchPace.StartAt(live.NowMs(), 0);
  UseKeyDoor(this);
}

Playback::~Playback() {
  UseKeyDoor(nullptr);
}

void Playback::Restart() {
  UseKeyDoor(this);
  feed = ScriptFeed(events);
  nextMark = 0;
  lead = 0;
  sessionMs = 0;
  game = {};
  gamesBegun = 0;
  gamesEnded = 0;
  skipTo = std::exchange(restartTo, 0);
  restartAsked = false;
  watchPace.StartAt(live.NowMs(), 0);
}

bool Playback::OpenScreen(std::string& failure) {
  if (!screenOpen) screenOpen = live.OpenScreen(failure);
  return screenOpen;
}

void Playback::CloseScreen() {
  if (restartAsked) return;
  live.CloseScreen();
  screenOpen = false;
}

void Playback::SleepUntil(std::uint32_t) {
  Pass();
}

// Not the window's own wait pass, which sleeps until an event comes: the
// player's keys never end it here, and the recording's are due by the clock.
void Playback::WaitPass() {
  Pass();
}

void Playback::Pass() {
  sessionMs = SessionMs();
  FollowGame();
  if (Skipping() || watchPace.AsFastAsItGoes()) {
    const std::uint32_t now = live.NowMs();
    if (now - lastShownMs >= fullSpeedShowMs) {
      lastShownMs = now;
      ShowPlace();
      live.SleepUntil(now);
    }
  } else {
    ShowPlace();
    live.SleepUntil(watchPace.DueAt(sessionMs));
  }
  HoldWhilePaused();
  TakeRecorded();
}

std::uint32_t Playback::SessionMs() {
  const std::uint32_t now = ReplayClockMs();
  for (; nextMark < pace.size() && pace[nextMark].time <= now; ++nextMark) {
    lead = std::int64_t{pace[nextMark].sessionMs} - pace[nextMark].time;
  }
  return SessionAt(now, lead);
}

// A game begins when the program starts playing one; a skip ends there, or
// where the recording has nothing more to give.
void Playback::FollowGame() {
  const bool wasSkipping = Skipping();
  if (watched) {
    const WatchedGame now = watched();
    if (now.playing && !game.playing) ++gamesBegun;
    game = now;
  }
  if (Skipping() && ReplayClockMs() > lastEventMs) skipTo = gamesBegun;
  if (wasSkipping && !Skipping()) watchPace.StartAt(live.NowMs(), sessionMs);
}

void Playback::HoldWhilePaused() {
  while (paused && !stopAsked && !restartAsked && !Skipping()) {
    ShowPlace();
    live.SleepUntil(live.NowMs() + pausedPassMs);
  }
}

void Playback::ShowPlace() {
  const WatchPlace place{
      gamesBegun,     game.playing,          game.level, sessionMs / 1000,
      totalMs / 1000, watchPace.SpeedName(), paused,     Skipping() || restartAsked};
  if (place == shownPlace) return;
  shownPlace = place;
  live.ShowWatchPlace(WatchPlaceText(place));
}

void Playback::KeyEvent(std::uint8_t scanByte, std::string_view) {
  switch (scanByte) {
    case keyEsc:
      stopAsked = true;
      break;
    case watchSlowerKey:
      watchPace.Slower(live.NowMs(), sessionMs);
      break;
    case watchFasterKey:
      watchPace.Faster(live.NowMs(), sessionMs);
      break;
    case watchPauseKey:
      paused = !paused;
      if (!paused) watchPace.StartAt(live.NowMs(), sessionMs);
      break;
    case watchNextKey:
      skipTo = gamesBegun + 1;
      break;
    case watchPreviousKey:
      // Back to the start of the game before this one, or of this one when
      // it is over; before the first, back to the start.
      restartTo = std::max(game.playing ? gamesBegun - 1 : gamesBegun, 0);
      restartAsked = true;
      break;
    default:
      break;
  }
}

void Playback::TakeRecorded() {
  if (stopAsked || restartAsked) throw QuitRequest{};
  // Its pictures are vexa-replay's to write.
  feed.Feed(ReplayClockMs(), [this](const ScriptEvent& event) {
    if (event.kind == ScriptEvent::Kind::end) StopAtSavedEnd(event.time, gamesEnded, false);
    TakeScriptLine(event, KeyEntry::pastDoor);
  });
}

# Shared by the scripts that record a session with --record: vexa-replay on
# the recording must give the live run's console, vexa.dat and screenshots.
# Source it after xvfb.bash and play.bash, with vexa-replay's path in $replay.

shots_stay=yes  # the recording names every screenshot

# Runs vexa-replay on the recording in $work/NAME-replayed and compares
# its console, vexa.dat and screenshots with the live run in $work/NAME.
replay_and_compare() {
  local live="$work/$1" again="$work/$1-replayed" png
  mkdir -p "$again/shots"
  (cd "$again" && "$replay" --trace trace.jsonl --shots shots "$live/session.vexa" \
    >stdout 2>stderr) || fail "$1: vexa-replay failed: $(cat "$again/stderr")"
  cmp -s "$live/stdout" "$again/stdout" || fail "$1: the console differs from vexa-replay's"
  cmp -s "$live/vexa.dat" "$again/vexa.dat" || fail "$1: vexa.dat differs from vexa-replay's"
  [[ "$(cd "$live" && ls vexa-*.png 2>/dev/null)" == "$(cd "$again/shots" && ls)" ]] ||
    fail "$1: vexa-replay's screenshots are not the live run's"
  for png in "$live"/vexa-*.png; do
    screen same "$png" "$again/shots/$(basename "$png")" || fail "$1: $(basename "$png") differs"
  done
}

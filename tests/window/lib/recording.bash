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

# vexa-replay --verify on the live run's recording in $work/NAME: every one
# of its $2 games claimed and holding, ended as the session did (quit), and
# the table the check leaves the live run's vexa.dat.
verify_claims() {
  local live="$work/$1" status=0
  "$replay" --verify "$live/session.vexa" --json >"$live/verify.json" 2>"$live/verify.err" ||
    status=$?
  [[ $status -eq 0 ]] || fail "$1: --verify gave $status: $(cat "$live/verify.err")"
  "$python" - "$live/verify.json" "$live/vexa.dat" "$2" <<'PY' || fail "$1: the claims do not hold"
import json, sys
report = json.load(open(sys.argv[1]))
games = report["games"]
assert report["verdict"] == "held" and report["ending"] == "quit", report
assert len(games) == int(sys.argv[3]), f"{len(games)} games claimed"
for game in games:
    assert game["line"] > 0 and not game["wrong"], game
    assert game["claimed"] == game["replayed"], game
data = open(sys.argv[2], "rb").read()
records = [data[13 * i:13 * (i + 1)] for i in range(30)]
stored = [{"name": r[1:1 + min(r[0], 10)].decode("latin1"), "score": int.from_bytes(r[11:], "little", signed=True)}
          for r in records]
assert [rank for ranks in report["table"] for rank in ranks] == stored, "the table differs"
PY
}

#!/usr/bin/env bash
# A whole session in the real window under Xvfb, played with xdotool as a
# player would: difficulty TAZKA, a game quit from the pause box, the name
# Zuzka entered, the high-score viewer, KONIEC. The panel's texts must match
# vexa-replay's screenshots of the same session, and vexa.dat its file.
# With LANGUAGE en, the config file chooses English: the texts and the
# console are English, vexa.dat the same.
# Usage: bash session_test.sh path/to/vexa [path/to/vexa-replay [LANGUAGE]]
set -euo pipefail

vexa=$(realpath "$1")
replay=$(realpath "${2:-$(dirname "$vexa")/vexa-replay}")
language=${3:-sk}
if [[ $language == en ]]; then
  missing="file vexa.dat does not exist, making a new one...." written="file written...."
else
  missing="subor vexa.dat neexistuje, vytvaram novy...." written="subor vytvoreny...."
fi
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 270

expect_texts() {
  screen same-texts "$work/shots/$1.png" "$work/reference/$1.png" "${@:2}" ||
    fail "$1: the panel differs from vexa-replay's"
}

# The reference: the same session in vexa-replay, with its screenshots.
mkdir -p "$work/reference" "$work/shots"
(cd "$work/reference" && "$replay" --language "$language" "$here/session.replay" >stdout 2>stderr) ||
  fail "vexa-replay failed: $(cat "$work/reference/stderr")"
# Slovak is the program with no options at all.
options=()
if [[ $language == en ]]; then
  echo 'language = "en"' >"$work/vexa.toml"
  options=(--config "$work/vexa.toml")
fi

start_xvfb
start_vexa session "${options[@]}"
xdotool mousemove --window "$window" 100 100
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"

# NORMALNA -> TAZKA; the latch lets one press step once, and a press that
# falls between two menu passes steps none: each press gets 6 s to show,
# and the next is made only once it has shown nothing.
select_item 1
for _ in 1 2 3; do
  press Right
  pressed=$SECONDS
  while ((SECONDS - pressed < 6)); do
    shoot difficulty
    screen same-texts "$work/shots/difficulty.png" "$work/reference/difficulty.png" >/dev/null 2>&1 &&
      break 2
  done
done
expect_texts difficulty

select_item 0
reach_name_entry
type_name Zuzka
press Return

select_item 5
press_until Return "the high-score viewer" "${viewer[@]}"
shoot viewer
expect_texts viewer --ranks

press Escape
select_item 7
press Return
expect_normal_exit "the session" "$written"

expected="VEXA v 0.53"$'\n'"$missing"$'\n'"$written"$'\n'"$written"$'\n'
[[ "$(cat "$run/stdout"; echo x)" == "${expected}x" ]] || fail "the console text: $(cat -A "$run/stdout")"
[[ ! -s "$run/stderr" ]] || fail "vexa wrote to standard error"
cmp -s "$run/vexa.dat" "$work/reference/vexa.dat" || fail "vexa.dat differs from vexa-replay's"
"$python" - "$run/vexa.dat" <<'PY' || fail "vexa.dat records"
import sys
data = open(sys.argv[1], "rb").read()
fresh = b"\x04pruk" + bytes(8)
records = [data[13 * i:13 * (i + 1)] for i in range(30)]
# TAZKA's rank 1: the name over the old record's name bytes, score 0.
assert records[20] == b"\x05Zuzka" + bytes(7), records[20]
others = [i for i, record in enumerate(records) if i != 20 and record != fresh]
assert not others, f"records {others} changed"
PY

echo "session test passed ($language)"

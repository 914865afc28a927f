#!/usr/bin/env bash
# The Windows build against the Linux build, whole runs through vexa-replay:
# the golden and pinned runs give exactly their expected outputs, and the
# known scripts and twelve random soak scripts, each with an old vexa.dat
# present (the save's replace path), give the same exit status, console,
# vexa.dat and trace, byte for byte, on both hosts.
# Usage: bash hosts_agree_test.sh path/to/vexa-replay WINDOWS-RUNNER [--known-only]
# where WINDOWS-RUNNER runs vexa-replay.exe with the arguments it is given;
# --known-only stops after the golden and pinned runs.
set -euo pipefail

linux=$(realpath "$1")
windows=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
fixtures="$here/../fixtures"
generator="$here/../../tools/soak/make_script.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs SCRIPT with RUNNER in a fresh directory DIR, an old vexa.dat OLD first
# when given: exit, console.txt, vexa.dat and trace.jsonl are left there.
run() {
  local runner=$1 script=$2 dir=$3 old=${4:-}
  mkdir -p "$dir"
  cp "$script" "$dir/script.txt"
  [[ -z "$old" ]] || cp "$old" "$dir/vexa.dat"
  local status=0
  (cd "$dir" && "$runner" --trace trace.jsonl script.txt >console.txt 2>errors.txt) || status=$?
  echo "$status" >"$dir/exit"
}

same_outputs() {
  local what=$1 want=$2 got=$3 file
  for file in exit console.txt vexa.dat trace.jsonl; do
    cmp -s "$want/$file" "$got/$file" || fail "$what: $file differs"
  done
}

for known in golden/first-level golden/menu-tour pinned/hunted pinned/deliveries; do
  run "$windows" "$fixtures/$known.txt" "$work/$known"
  mkdir -p "$work/expected/$known"
  cp "$fixtures/$known.exit" "$work/expected/$known/exit"
  cp "$fixtures/$known.console.txt" "$work/expected/$known/console.txt"
  cp "$fixtures/$known.vexa.dat" "$work/expected/$known/vexa.dat"
  cp "$fixtures/$known.trace.jsonl" "$work/expected/$known/trace.jsonl"
  same_outputs "$known" "$work/expected/$known" "$work/$known"
  echo "ok: $known as expected"
done
if [[ "${3:-}" == --known-only ]]; then exit 0; fi

# An old table with scores of every size, so new ones go between them.
old="$fixtures/pinned/deliveries.vexa.dat"
scripts=()
for known in golden/first-level golden/menu-tour pinned/hunted pinned/deliveries; do
  scripts+=("$fixtures/$known.txt")
done
mkdir -p "$work/soak"
for seed in $(seq 1 12); do
  python3 "$generator" --seed "$seed" --difficulty $((seed % 3 + 1)) --delay $((seed % 4 * 5)) \
    >"$work/soak/soak-$seed.txt"
  scripts+=("$work/soak/soak-$seed.txt")
done
for script in "${scripts[@]}"; do
  name=$(basename "$script" .txt)
  run "$linux" "$script" "$work/linux/$name" "$old"
  run "$windows" "$script" "$work/windows/$name" "$old"
  cmp -s "$old" "$work/linux/$name/vexa.dat" && [[ "$name" == soak-* ]] &&
    fail "$name: the table never changed, so the replace path was not tried"
  same_outputs "$name with an old vexa.dat" "$work/linux/$name" "$work/windows/$name"
  echo "ok: $name the same on both hosts ($(wc -l <"$work/linux/$name/trace.jsonl") frames)"
done
echo "hosts agree"

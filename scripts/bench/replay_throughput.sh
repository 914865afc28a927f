#!/usr/bin/env bash
# Replay throughput: a ten-minute virtual session through vexa-replay, timed
# with and without the trace, and its recording (made by the build's
# vexa_record_session) checked with --verify, as the hall checks every run;
# the best of several runs, with frames, seconds, times real time and peak
# memory. With --against, a second build runs the same session in turns
# with the first, the ratios are printed, and the two builds' traces and
# reports must be the same byte for byte.
# Usage: scripts/bench/replay_throughput.sh [--runs N] [--against OTHER] [path/to/vexa-replay]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=5
against=
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --runs) runs=$2 ;;
    --against) against=$(realpath "$2") ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift 2
done
replay=$(realpath "${1:-$here/../../build/default/vexa-replay}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$here/session_script.sh" 10 > session.txt

declare -A best peak
once() {  # once KEY BINARY ARGS...: one timed replay in a fresh directory
  local key=$1 binary=$2
  shift 2
  rm -f vexa.dat
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o kib.txt "$binary" "$@" > "out-${key// /-}.txt"
  local end=$EPOCHREALTIME
  local seconds
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
  if [[ -z ${best[$key]:-} ]] || awk -v s="$seconds" -v b="${best[$key]}" 'BEGIN { exit !(s < b) }'; then
    best[$key]=$seconds
  fi
  peak[$key]=$(cat kib.txt)
}

"$replay" --trace trace.jsonl session.txt > /dev/null
rm -f vexa.dat
"$(dirname "$replay")/bench/vexa_record_session" session.txt session.vexa > /dev/null
frames=$(grep -c '"mode":"game"' trace.jsonl)
virtual=$(tail -n 1 trace.jsonl | sed 's/^{"t":\([0-9]*\).*/\1/')
echo "game frames: $frames, virtual time: $((virtual / 1000)) s, best of $runs runs"

builds=(this)
[[ -n $against ]] && builds+=(other)
for ((i = 0; i < runs; i++)); do
  for build in "${builds[@]}"; do
    binary=$replay
    [[ $build == other ]] && binary=$against
    once "$build trace" "$binary" --trace "trace-$build.jsonl" session.txt
    once "$build plain" "$binary" session.txt
    once "$build verify" "$binary" --verify session.vexa
  done
done

report() {  # report BUILD LABEL MODE
  local seconds=${best[$1 $3]}
  awk -v label="$2" -v s="$seconds" -v v="$virtual" -v kib="${peak[$1 $3]}" \
    'BEGIN { printf "%s: %.3f s, %.0f x real time, peak resident %s KiB\n", label, s, v / 1000 / s, kib }'
}
for build in "${builds[@]}"; do
  name=$replay
  [[ $build == other ]] && name=$against
  echo "$name"
  report "$build" "  with --trace" trace
  report "$build" "  without trace" plain
  report "$build" "  --verify of its recording" verify
done
if [[ -n $against ]]; then
  for output in trace-{this,other}.jsonl out-{this,other}-verify.txt; do
    [[ -s $output ]] || { echo "$output: empty" >&2 && exit 1; }
  done
  if ! cmp trace-this.jsonl trace-other.jsonl || ! cmp out-this-verify.txt out-other-verify.txt; then
    exit 1
  fi
  echo "the same trace and the same report from both builds"
  for mode in "trace:with --trace" "plain:without trace" "verify:--verify"; do
    awk -v label="${mode#*:}" -v a="${best[other ${mode%%:*}]}" -v b="${best[this ${mode%%:*}]}" \
      'BEGIN { printf "%s: %.2f times as fast as the other build\n", label, a / b }'
  done
fi

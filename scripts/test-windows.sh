#!/usr/bin/env bash
# Builds the Windows programs and their whole test suite and runs it under
# wine; then the Windows build's whole runs against the Linux build's and
# their expected outputs, and vexa.exe in a real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/build-windows.sh
cmake --build --preset windows
echo "== Windows tests under wine"
log=build/windows/ctest.log
ctest --preset windows --output-log "$log"
echo "cases skipped on Windows:"
grep -h -A1 "Skipped$" "$log" | grep -v -e "Skipped$" -e "^--$" | sort | uniq -c || true

echo "== the Linux vexa-replay, to compare with"
cmake --preset default >/dev/null
cmake --build --preset default --target vexa-replay >/dev/null

# The programs under wine, as commands of the build machine.
runners=build/windows/wine
mkdir -p "$runners"
for program in vexa vexa-replay; do
  printf '#!/usr/bin/env bash\nexec "%s/scripts/wine-run.sh" "%s/build/windows/%s.exe" "$@"\n' \
    "$root" "$root" "$program" >"$runners/$program"
  chmod +x "$runners/$program"
done

echo "== whole runs: Windows against Linux and the expected outputs"
bash tests/windows/hosts_agree_test.sh build/default/vexa-replay "$runners/vexa-replay"
echo "== vexa.exe in a window under Xvfb"
bash tests/window/session_test.sh "$runners/vexa" build/default/vexa-replay

#!/usr/bin/env bash
# Builds the Windows programs and their whole test suite and runs it under
# wine; then the Windows build's whole runs against the Linux build's and
# their expected outputs, and vexa.exe in a real window under Xvfb. With
# --built, only the tests of the Windows build and the Linux vexa-replay
# already built. Last, the release as a Windows player gets it: the
# programs' icon and version, the zip's vexa.exe started from Explorer, and
# the installer, each in a wine prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
root=$PWD
built=0
[[ "${1:-}" == --built ]] && built=1

if ((!built)); then
  scripts/build-windows.sh
  cmake --build --preset windows
fi
echo "== Windows tests under wine"
log=build/windows/ctest.log
prefix="${VEXA_WINEPREFIX:-$root/build/windows-deps/wine}"
rm -f "$prefix/ended-badly.log"
ctest --preset windows -V >"$log" 2>&1 || {
  cat "$log"
  echo "runs under wine that ended with a status other than 0:"
  cat "$prefix/ended-badly.log" 2>/dev/null || echo "(none)"
  exit 1
}
grep -E "^[0-9]+/[0-9]+ Test|tests passed" "$log" | sed 's/^[0-9]*: //'
echo "cases skipped on Windows, and why:"
grep -E -A1 ": Skipped$" "$log" | grep -v -E ": Skipped$|^--$" | sed 's/^[0-9]*: //' | sort | uniq -c

if ((!built)); then
  echo "== the Linux vexa-replay, to compare with"
  configure_and_build default --target vexa-replay >/dev/null
fi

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
# The runs above had no display, and the desktop their wine session keeps
# for a moment after them can take vexa.exe's window with none: the window
# test's wine starts a session of its own.
WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true
WINEPREFIX="$prefix" wineserver --wait
bash tests/window/session_test.sh "$runners/vexa" build/default/vexa-replay

echo "== the release archive, unpacked where nothing else is"
mapfile -t made < <(scripts/package-windows.sh | tail -n2)
archive=${made[0]} setup=${made[1]}
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$archive" -d "$unpacked"
printf '#!/usr/bin/env bash\nexec "%s/scripts/wine-run.sh" %s/*/vexa-replay.exe "$@"\n' \
  "$root" "$unpacked" >"$unpacked/vexa-replay"
chmod +x "$unpacked/vexa-replay"
bash tests/windows/hosts_agree_test.sh build/default/vexa-replay "$unpacked/vexa-replay" --known-only
game=$(echo "$unpacked"/*/)
grep -qv $'\r$' "$game/README-windows.txt" && { echo "README-windows.txt has a line without CRLF"; exit 1; }

echo "== the programs' icon and version"
version=$(sed -n 's/^project(vexa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
python3 tests/windows/program_resources.py "$game/vexa.exe" \
  "VEXA: a diver collects pearls while fish hunt it" "$version"
python3 tests/windows/program_resources.py "$game/vexa-replay.exe" \
  "VEXA's replay runner: plays a script, writes its trace" "$version"
echo "== the zip's vexa.exe started from Explorer"
bash tests/windows/explorer_start_test.sh "$game"
echo "== the installer in a fresh wine prefix"
bash tests/windows/installer_test.sh "$setup"

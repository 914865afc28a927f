#!/usr/bin/env bash
# Builds the game for 64-bit Windows: build/windows/vexa.exe and
# vexa-replay.exe, statically linked, with SDL2.dll beside them. Installs
# what is missing (mingw-w64, wine, dpkg-dev for the Debian sources) and
# cross-builds zlib, libpng and SDL2 from Debian's source packages into
# build/windows-deps/prefix once. Arguments go to the build: --target TARGET,
# say; with none, only the two programs are built.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash

scripts/setup.sh mingw-w64 wine wine64 dpkg-dev
scripts/windows-deps.sh
if (($#)); then
  configure_and_build windows "$@"
else
  configure_and_build windows --target vexa vexa-replay
fi
echo "Windows programs in build/windows: vexa.exe, vexa-replay.exe, SDL2.dll"

#!/usr/bin/env bash
# The Windows release: build/vexa-VERSION-windows-x86_64.zip with vexa.exe,
# vexa-replay.exe and SDL2.dll, the README with the documents it links to,
# the game's licence, and the licences of the libraries inside them (SDL2,
# libpng and zlib from Debian's sources, the mingw-w64 run-time). Builds what
# is missing first.
# `scripts/package.sh --windows` runs it after the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash

scripts/build-windows.sh
scripts/setup.sh zip
version=$(vexa_version)
name="vexa-$version-windows-x86_64"
stage="build/package/$name"
sources=build/windows-deps/src
rm -rf "$stage" "build/$name.zip"
mkdir -p "$stage/licences" "$stage/docs"
cp build/windows/vexa.exe build/windows/vexa-replay.exe build/windows/SDL2.dll "$stage/"
# The players' copies carry no debugging information.
x86_64-w64-mingw32-strip "$stage/vexa.exe" "$stage/vexa-replay.exe"
cp README.md LICENSE "$stage/"
cp docs/screenshot.png docs/faithfulness.md docs/replay.md "$stage/docs/"
cp "$sources"/libsdl2-*/LICENSE.txt "$stage/licences/SDL2.txt"
cp "$sources"/libpng1.6-*/LICENSE "$stage/licences/libpng.txt"
cp "$sources"/zlib-*/LICENSE "$stage/licences/zlib.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64.txt"
# One date for every entry, so the same build gives the same archive.
find "$stage" -exec touch -d "@${SOURCE_DATE_EPOCH:-0}" {} +
(cd build/package && rm -f "../$name.zip" && zip -X -q -r "../$name.zip" "$name")
echo "build/$name.zip"

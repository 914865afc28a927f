#!/usr/bin/env bash
# The Windows release: build/vexa-VERSION-windows-x86_64.zip with vexa.exe,
# vexa-replay.exe and SDL2.dll, the README for Windows, the game's licence,
# and the licences of the libraries inside them (SDL2, libpng and zlib from
# Debian's sources, the mingw-w64 run-time); and the installer of the same
# files, build/vexa-VERSION-setup.exe, made with NSIS. Builds what is
# missing first. `scripts/package.sh --windows` runs it after the Debian
# package. The last two lines name the zip and the installer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash

scripts/build-windows.sh
scripts/setup.sh zip nsis
version=$(vexa_version)
name="vexa-$version-windows-x86_64"
stage="build/package/$name"
sources=build/windows-deps/src
rm -rf "$stage" "build/$name.zip"
mkdir -p "$stage/licences"
cp build/windows/vexa.exe build/windows/vexa-replay.exe build/windows/SDL2.dll "$stage/"
# The players' copies carry no debugging information.
x86_64-w64-mingw32-strip "$stage/vexa.exe" "$stage/vexa-replay.exe"
cp data/windows/README-windows.txt LICENSE "$stage/"
cp "$sources"/libsdl2-*/LICENSE.txt "$stage/licences/SDL2.txt"
cp "$sources"/libpng1.6-*/LICENSE "$stage/licences/libpng.txt"
cp "$sources"/zlib-*/LICENSE "$stage/licences/zlib.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64.txt"
# One date for every entry, so the same build gives the same archive.
find "$stage" -exec touch -d "@${SOURCE_DATE_EPOCH:-0}" {} +
(cd build/package && rm -f "../$name.zip" && zip -X -q -r "../$name.zip" "$name")
setup="build/vexa-$version-setup.exe"
makensis -V2 -WX -DVERSION="$version" -DSTAGE="$PWD/$stage" -DICON="$PWD/build/windows/windows/vexa.ico" \
  -DOUTFILE="$PWD/$setup" data/windows/vexa.nsi >/dev/null
echo "build/$name.zip"
echo "$setup"

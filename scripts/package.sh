#!/usr/bin/env bash
# Builds the release into build/release: the source archive
# vexa-<version>.tar.xz of the tracked files as they stand, and from that
# archive alone, with Debian's compiler flags (dpkg-buildflags: hardening,
# -O2, _FORTIFY_SOURCE, LTO) and the package preset, the Debian package
# vexa_<version>_<arch>.deb. The unpacked source and its build stay in
# build/release/vexa-<version>/ for the tests. With --windows, the Windows
# archive as well (scripts/package-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
scripts/setup.sh

version=$(vexa_version)
out=build/release
source_dir="$out/vexa-$version"
rm -rf "$out"
mkdir -p "$out"

# A file not yet added to git is missing from the archive, and so from the build.
tree=$(git stash create)
git archive --format=tar --prefix="vexa-$version/" "${tree:-HEAD}" | xz -9 >"$out/vexa-$version.tar.xz"
tar -xJf "$out/vexa-$version.tar.xz" -C "$out"

export DEB_BUILD_MAINT_OPTIONS="hardening=+all optimize=+lto"
(
  cd "$source_dir"  # the flags map this directory's paths away
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
  export CXXFLAGS LDFLAGS
  configure_and_build package
  cd build/deb
  cpack -G DEB
)
mv "$source_dir"/build/deb/vexa_*.deb "$out/"
echo "release: $(ls "$out"/*.tar.xz "$out"/*.deb | tr '\n' ' ')"
if [[ "${1:-}" == --windows ]]; then scripts/package-windows.sh; fi

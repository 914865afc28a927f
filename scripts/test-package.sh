#!/usr/bin/env bash
# The release as a packager and a player meet it: scripts/package.sh builds
# the source archive and, from it, the Debian package (Release, Debian's
# flags); that build's tests; its install into a staging directory, checked;
# the installed game under Xvfb as its menu entry starts it; the package
# through lintian and against the staging tree. With --built, only the checks
# of the release scripts/package.sh has built already.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
[[ "${1:-}" == --built ]] || scripts/package.sh

version=$(vexa_version)
release="build/release"
(cd "$release/vexa-$version" && ctest --preset package)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
chmod 755 "$stage"  # the game may run as another user, who must reach it
DESTDIR="$stage" cmake --install "$release/vexa-$version/build/deb" >/dev/null
bash tests/package/check_install.sh "$stage"
bash tests/package/desktop_entry_test.sh "$stage"
bash tests/package/check_deb.sh "$release/vexa_${version}_$(dpkg --print-architecture).deb" "$stage"

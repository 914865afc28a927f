#!/usr/bin/env bash
# The Debian package: its name, its control fields, lintian, and its files
# against the staging tree that cmake --install made from the same build.
# Usage: bash check_deb.sh DEB STAGE
set -euo pipefail

deb=$(realpath "$1")
stage=$(realpath "$2")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == vexa ]] || fail "package $(field Package)"
[[ $(field Section) == games ]] || fail "section $(field Section)"
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "vexa_$(field Version)_$arch.deb" ]] || fail "named $(basename "$deb")"
# dpkg-shlibdeps found the libraries the programs link.
for library in libc6 libsdl2-2.0-0 libpng16-16 libstdc++6; do
  grep -q "\b$library\b" <<<"$(field Depends)" || fail "Depends lacks $library: $(field Depends)"
done

lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

# Every file and directory with its permissions, owned by root, as staged.
packed=$(dpkg-deb --contents "$deb" | awk '{
  if ($2 != "root/root") { print "owner " $2 " of " $6; next }
  path = $6; sub("^\\./", "", path); sub("/$", "", path)
  if (path != "") print $1 " " path }' | sort)
staged=$(cd "$stage" && find . -mindepth 1 -printf '%M %P\n' | sort)
[[ $packed == "$staged" ]] || fail "the package differs from the stage:
$(diff <(echo "$staged") <(echo "$packed"))"

echo "package check passed"

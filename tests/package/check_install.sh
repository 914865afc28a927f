#!/usr/bin/env bash
# What cmake --install put into a staging directory, checked as a desktop and
# a packager check it: the menu entry, the AppStream data, every icon at its
# size, the manual pages with every option of --help, and the documents.
# Usage: bash check_install.sh STAGE   (the DESTDIR of an install with prefix /usr)
set -euo pipefail

stage=$(realpath "$1")
share="$stage/usr/share"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

entries=("$share"/applications/*.desktop)
((${#entries[@]} == 1)) && [[ -f ${entries[0]} ]] || fail "not one desktop entry: ${entries[*]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
[[ $id =~ ^[a-z0-9]+(\.[a-z0-9_]+){2,}$ ]] || fail "$id is no reverse-DNS id"

# The menu entry: valid, in the games' menus, with our icon and the program it starts.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate: $report"
grep -qx 'Categories=Game;ArcadeGame;' "$entry" || fail "categories"
grep -qx "Icon=$id" "$entry" || fail "the icon is not $id"
read -r program options < <(sed -n 's/^Exec=//p' "$entry")
[[ $program == /* && -x $stage$program ]] || fail "the entry starts $program, not in the stage"
[[ $options == "--user-data" ]] || fail "the entry starts the game with '$options'"
bindir=$(dirname "$stage$program")
[[ -x $bindir/vexa-replay ]] || fail "vexa-replay is not beside vexa"

# The AppStream data: valid, and about this entry, this release, these controls.
metainfo="$share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
version=$("$stage$program" --version | grep -o '[0-9][0-9.]*' | head -n1)
python3 - "$metainfo" "$id" "$version" <<'PY' || fail "the AppStream data"
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
id_, version = sys.argv[2], sys.argv[3]
assert root.findtext("id") == id_, root.findtext("id")
assert root.findtext("launchable") == id_ + ".desktop"
assert root.findtext("summary") and root.find("description/p") is not None
controls = {c.text for c in root.iter("control")}
assert {"keyboard", "gamepad"} <= controls, controls
assert root.find("content_rating[@type='oars-1.1']") is not None
releases = [r.get("version") for r in root.iter("release")]
assert releases[0] == version, (releases, version)
image = root.findtext("screenshots/screenshot/image")
assert image and image.startswith("https://") and image.endswith(".png"), image
PY

# Every icon at its size, and the scalable one.
sizes=(16 22 24 32 48 64 128 256)
found=$(cd "$share/icons/hicolor" && find . -type f | sort)
expected=$(for side in "${sizes[@]}"; do echo "./${side}x${side}/apps/$id.png"; done
  echo "./scalable/apps/$id.svg")
[[ $found == "$(sort <<<"$expected")" ]] || fail "icons: $found"
for side in "${sizes[@]}"; do
  python3 - "$share/icons/hicolor/${side}x${side}/apps/$id.png" "$side" <<'PY' || fail "icon $side"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert width == height == int(sys.argv[2]), f"{width}x{height}"
PY
done
python3 - "$share/icons/hicolor/scalable/apps/$id.svg" <<'PY' || fail "the scalable icon"
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
assert root.get("viewBox") == "0 0 64 64", root.get("viewBox")
PY

# The manual pages render without a warning; vexa's names every option of --help.
for page in vexa vexa-replay; do
  file="$share/man/man6/$page.6.gz"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" \
    2>&1 >/dev/null) || fail "man $page"
  [[ -z $warnings ]] || fail "man $page: $warnings"
done
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$share/man/man6/vexa.6.gz" 2>/dev/null | col -b)
for section in NAME SYNOPSIS OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -qx "$section" <<<"$text" || fail "vexa.6 has no $section"
done
for option in $("$stage$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$text" || fail "vexa.6 does not explain $option"
done

# vexa-replay's page points to its contract, which is installed.
contract=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$share/man/man6/vexa-replay.6.gz" 2>/dev/null |
  col -b | grep -o '/[^ ]*/docs/replay\.md' | sort -u)
[[ -n $contract && -s $stage$contract ]] || fail "vexa-replay.6 points to no installed contract: $contract"

# The documents.
doc="$share/doc/vexa"
for file in README.md LICENSE copyright changelog.gz; do
  [[ -s $doc/$file ]] || fail "$file missing from $doc"
done
gzip -t "$doc/changelog.gz" || fail "changelog.gz"
# Every file the README links to or shows lies beside it.
links=$(grep -o '](docs/[^()]*)' "$doc/README.md" | sed 's/^](//; s/)$//')
[[ -n $links ]] || fail "the README links to no document"
for link in $links; do
  [[ -s $doc/$link ]] || fail "the README's $link is not installed beside it"
done

echo "install check passed"

#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the tests and the package
# need, and any further packages named as arguments, through sudo when not root.
# Installs nothing that is already there.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev googletest libgtest-dev
  libbenchmark-dev libcli11-dev libtomlplusplus-dev nlohmann-json3-dev
  libsqlite3-dev libpqxx-dev libcpp-httplib-dev nettle-dev postgresql-15 xvfb xdotool x11-apps openbox imagemagick
  python3 python3-pil clang-format console-setup-linux strace stress-ng
  clang dpkg-dev xz-utils lintian desktop-file-utils appstream man-db nsis "$@")

# A package counts as there when dpkg has it or its command is on PATH (npm
# comes with some Node.js builds without a package of its own).
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    command -v "$package" >/dev/null || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  ((EUID == 0)) || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

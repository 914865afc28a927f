#!/usr/bin/env bash
# Sets up, builds, and serves the game's page on http://127.0.0.1:8000/
# (VEXA_WEB_PORT to change it). With --build-only it stops after the build;
# further arguments are Debian packages to install as well.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
if [[ "${1:-}" == "--build-only" ]]; then
  serve=0
  shift
fi

# A package counts as there when dpkg has it or its command is on PATH (npm
# comes with some Node.js builds without a package of its own).
packages=(emscripten node-acorn python3 cmake "$@")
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

# The packaged Emscripten cache is prebuilt: keep EM_CACHE unset.
unset EM_CACHE
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target vexa_web

if ((serve)); then
  port="${VEXA_WEB_PORT:-8000}"
  echo "VEXA: http://127.0.0.1:$port/"
  exec python3 -m http.server --bind 127.0.0.1 --directory build/web/web "$port"
fi

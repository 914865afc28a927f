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

scripts/setup.sh emscripten node-acorn "$@"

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

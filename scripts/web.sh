#!/usr/bin/env bash
# Sets up, builds, and serves the game's page on http://127.0.0.1:8000/
# (VEXA_WEB_PORT to change it): the folder build/web/site, which holds
# only the page's own files. With --build-only it stops after the build;
# further arguments are Debian packages to install as well.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash

serve=1
if [[ "${1:-}" == "--build-only" ]]; then
  serve=0
  shift
fi

scripts/setup.sh emscripten node-acorn brotli "$@"

# The packaged Emscripten cache is prebuilt: keep EM_CACHE unset.
unset EM_CACHE
export NODE_PATH=/usr/share/nodejs
configure_and_build web --target vexa_site

if ((serve)); then
  exec python3 scripts/serve_page.py build/web/site "${VEXA_WEB_PORT:-8000}"
fi

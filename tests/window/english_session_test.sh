#!/usr/bin/env bash
# The session of session_test.sh played in English, chosen with
# language = "en" in the config file.
# Usage: bash english_session_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail
vexa=$(realpath "$1")
exec bash "$(dirname "$(realpath "$0")")/session_test.sh" "$vexa" \
  "${2:-$(dirname "$vexa")/vexa-replay}" en

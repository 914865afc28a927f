#!/usr/bin/env bash
# Fails, naming them, when a test of the build directory $1 has no tier
# label: one without would be left out of the quick loop and of the clang
# and package runs.
set -euo pipefail
untiered=$(ctest --test-dir "$1" --show-only=json-v1 |
  python3 -c 'import json, sys
for test in json.load(sys.stdin)["tests"]:
    labels = [p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"]
    if not labels: print(test["name"])')
if [[ -n "$untiered" ]]; then
  printf 'no tier: %s\n' $untiered >&2
  exit 1
fi

#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree is not as clang-format
# would write it (run `clang-format -i FILE` to fix one).
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=()
while IFS= read -r -d '' file; do
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then unformatted+=("$file"); fi
done < <(find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ((${#unformatted[@]} > 0)); then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# The code stays formatted and clean of the linter's findings. Needs a configured build/.
set -eu
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
mapfile -t units < <(git ls-files '*.cpp')
run-clang-tidy -p build -quiet -j "$(nproc)" "${units[@]}" >build/lint.log 2>&1 || true
if grep -qE '(warning|error):' build/lint.log; then
  grep -E '(warning|error):' build/lint.log >&2
  echo "clang-tidy found the problems above" >&2
  exit 1
fi
echo "format and lint: clean"

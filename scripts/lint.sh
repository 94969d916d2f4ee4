#!/usr/bin/env bash
# The code stays formatted and clean of the linter's findings. Needs a configured build/.
set -eu
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
mapfile -t units < <(git ls-files '*.cpp')
if [ ${#units[@]} -eq 0 ]; then
  echo "lint: git lists no sources" >&2
  exit 1
fi
clang-format --dry-run --Werror "${sources[@]}"
if ! run-clang-tidy -p build -quiet -j "$(nproc)" "${units[@]}" >build/lint.log 2>&1; then
  tail -n 20 build/lint.log >&2
  echo "clang-tidy did not run to its end" >&2
  exit 1
fi
if grep -qE '(warning|error):' build/lint.log; then
  grep -E '(warning|error):' build/lint.log >&2
  echo "clang-tidy found the problems above" >&2
  exit 1
fi
echo "format and lint: clean"

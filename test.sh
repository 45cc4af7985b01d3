#!/usr/bin/env bash
# Builds and runs every test: dev and asan in full, the threaded tests under tsan, the
# formatting check, and a short run of every fuzzing harness. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/env.sh

jobs=$(nproc)
status=0

echo "== format check"
if ! scripts/check-format.sh; then
  echo "format check failed (run scripts/format.sh)"
  status=1
fi

for preset in dev asan tsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if ! ctest --preset "$preset" -j "$jobs" --timeout 300; then
    status=1
  fi
done

echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
if ! scripts/fuzz-smoke.sh; then
  status=1
fi

exit $status

#!/usr/bin/env bash
# Builds the game and runs it in the host app, as the phone app would. Options go to the
# host (./run.sh --help lists them) and relative paths in them are taken from where
# run.sh was started; at the end it says where the log, the save, the server folder and the
# snapshots are.
set -euo pipefail
project="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$project"
  ./scripts/install-deps.sh
  source scripts/env.sh
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j "$(nproc)" --target tl_host
) >&2
exec "$project/build/dev/tl_host" "$@"

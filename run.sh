#!/usr/bin/env bash
# Builds the game and runs its main job.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/env.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target tl_demo
./build/dev/tl_demo "$@"

#!/usr/bin/env bash
# Fuzzes by hand for longer: scripts/fuzz.sh [SECONDS] [HARNESS...]. Each harness (all of
# them by default) runs SECONDS (default 600) in FUZZ_JOBS parallel jobs (default 4), from
# its grown corpus under build/fuzz/corpus/<harness>, seeded from fuzz/corpus/<harness> and
# fuzz/regressions/<harness>. The crashes found are listed with the command that replays each.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

seconds=600
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
jobs=${FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

bin=build/fuzz/fuzz
harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
  for program in "$bin"/fuzz_*; do harnesses+=("$(basename "$program")"); done
fi

# Every input writes and syncs a few small files: on a memory file system that costs nothing.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  TMPDIR=$(mktemp -d /dev/shm/tl-fuzz-XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"
for name in "${harnesses[@]}"; do
  program="$bin/$name"
  if [[ ! -x "$program" ]]; then
    echo "no harness $name in $bin"
    exit 1
  fi
  corpus="build/fuzz/corpus/$name"
  artifacts="build/fuzz/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts" "fuzz/regressions/$name"
  dict=()
  [[ -f "fuzz/$name.dict" ]] && dict=("-dict=fuzz/$name.dict")
  echo "== $name: $seconds s, $jobs jobs (log in build/fuzz/$name.log)"
  # The grown corpus comes first: libFuzzer adds to the first folder only.
  "$program" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -max_len=65536 -timeout=30 "${dict[@]}" \
    -artifact_prefix="$artifacts" "$corpus" "fuzz/corpus/$name" "fuzz/regressions/$name" \
    >"build/fuzz/$name.log" 2>&1 || true
  grep -E "^#[0-9]+.*(DONE|cov:)" "build/fuzz/$name.log" | tail -n 1 || true
done

found=0
for name in "${harnesses[@]}"; do
  for artifact in build/fuzz/artifacts/"$name"/*; do
    [[ -f "$artifact" ]] || continue
    if ((found == 0)); then echo "== found (replay each with the command shown)"; fi
    found=$((found + 1))
    echo "$bin/$name $artifact"
  done
done
if ((found == 0)); then echo "== nothing found"; fi

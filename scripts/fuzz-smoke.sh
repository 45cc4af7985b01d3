#!/usr/bin/env bash
# The fuzz step of test.sh: every harness of build/fuzz/fuzz replays its kept regressions,
# then runs a fixed, short number of runs from a scratch copy of its seed corpus. Fails on
# any crash, leak, sanitizer report or failed check. Expects the fuzz preset built.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/fuzz/fuzz
out=build/fuzz/smoke
# Runs per harness, so that each takes a few seconds: the heavy ones start a whole game
# (twice for the save text) for every input.
declare -A runs=(
  [fuzz_save_text]=150
  [fuzz_friend_shop]=150
  [fuzz_catalogue_plist]=400
  [fuzz_update_list]=3000
  [fuzz_zip_pack]=3000
  [fuzz_bridge_answers]=300
)
# Every input writes and syncs a few small files: on a memory file system that costs nothing.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  TMPDIR=$(mktemp -d /dev/shm/tl-fuzz-XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"

shopt -s nullglob
harnesses=("$bin"/fuzz_*)
if ((${#harnesses[@]} == 0)); then
  echo "no harnesses in $bin (build the fuzz preset first)"
  exit 1
fi

# One harness: its summary, and on failure the end of its log, go to $out/<harness>.result.
smoke() {
  local program=$1 name
  name=$(basename "$program")
  local corpus="$out/$name.corpus" artifacts="$out/$name.artifacts/" log="$out/$name.log"
  mkdir -p "$corpus" "$artifacts"
  cp -r "fuzz/corpus/$name/." "$corpus/"
  local dict=()
  [[ -f "fuzz/$name.dict" ]] && dict=("-dict=fuzz/$name.dict")
  local regressions=(fuzz/regressions/"$name"/*)

  local ok=1 start=$SECONDS
  if ((${#regressions[@]} > 0)) &&
     ! "$program" -artifact_prefix="$artifacts" "${regressions[@]}" >"$log.regressions" 2>&1; then
    ok=0
    tail -n 40 "$log.regressions"
  fi
  if ! "$program" -runs="${runs[$name]:-1000}" -seed=1 -max_len=65536 "${dict[@]}" \
       -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1; then
    ok=0
    tail -n 40 "$log"
  fi
  if grep -qE "runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)" "$log" "$log.regressions" 2>/dev/null; then
    ok=0
  fi
  if ((ok)); then
    echo "$name: ${#regressions[@]} regression(s) and ${runs[$name]:-1000} runs clean ($((SECONDS - start)) s)"
  else
    echo "$name: FAILED (log in $log, inputs in $artifacts)"
    return 1
  fi
}

rm -rf "$out"
mkdir -p "$out"
# Side by side: each harness is one process on one core.
pids=()
names=()
for program in "${harnesses[@]}"; do
  [[ -f "$program" && -x "$program" ]] || continue
  name=$(basename "$program")
  smoke "$program" >"$out/$name.result" 2>&1 &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$out/${names[$i]}.result"
done
exit $status

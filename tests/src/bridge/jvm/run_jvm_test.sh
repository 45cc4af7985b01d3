#!/usr/bin/env bash
# Runs one JVM check and fails on its exit status or on any warning -Xcheck:jni prints.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if grep -qE '^WARNING|WARNING in native method' <<<"$output"; then
  echo "JNI warnings in the output above"
  exit 1
fi
exit $status

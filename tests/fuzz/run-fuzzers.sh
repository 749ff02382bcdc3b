#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a sanitized build for the given seconds, from its seed corpus in
# tests/fuzz/corpus/<name>, and prints the executions of each. New inputs go to a working corpus
# in the build folder; a crash's input is written there too, to be kept in the seed corpus as a
# regression case once fixed. Exits non-zero when any target finds something.
set -uo pipefail
build=$1
seconds=$2
source_dir=$(cd "$(dirname "$0")" && pwd)
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$source_dir/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  work="$build/fuzz/$name"
  mkdir -p "$work/corpus" "$work/found"
  echo "== fuzz_$name for $seconds s"
  QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$work/found/" -print_final_stats=1 "$work/corpus" "$source_dir/corpus/$name" \
    > "$work/log" 2>&1
  result=$?
  grep -E "^stat::number_of_executed_units|^Done" "$work/log" | tail -2
  if [ $result -ne 0 ]; then
    echo "fuzz_$name found a fault (exit $result): see $work/log and $work/found/"
    grep -E "ERROR|SUMMARY|runtime error|==ABORTING" "$work/log" | head -5
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Build optimised and run every benchmark, then the process-level drivers and longer fuzzing:
#   ./bench.sh [FILTER]
# FILTER (a regex) picks Google Benchmark cases, and drivers and fuzz targets by name.
# KB_FUZZ_SECONDS (default 30) is how long each fuzz target runs; they run side by side.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build-bench" -DCMAKE_BUILD_TYPE=Release -DKB_BUILD_TESTS=OFF
cmake --build "$here/build-bench"
filter="${1:-.}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KEEPBREAKER_ASSETS="$here/assets"
for b in "$here"/build-bench/bench_*; do
  [ -x "$b" ] || continue
  [ -n "$("$b" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null)" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_filter="$filter"
done

status=0
for d in sdl_baseline start_up frame_budget store_kill window_cpu; do
  [[ "driver_$d" =~ $filter ]] || continue
  echo "== driver_$d"
  "$here/build-bench/driver_$d" || status=1
done

fuzzers=()
for f in "$here"/fuzz/*.cpp; do
  name="fuzz_$(basename "$f" .cpp)"
  [[ "$name" =~ $filter ]] && fuzzers+=("$f")
done
if ((${#fuzzers[@]})); then
  "$here/scripts/build-fuzz.sh"
  seconds="${KB_FUZZ_SECONDS:-30}"
  echo "== fuzzing ${#fuzzers[@]} targets for ${seconds} s each"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
  pids=()
  for f in "${fuzzers[@]}"; do
    name="$(basename "$f" .cpp)"
    read -ra seeds <<<"$(sed -n 's#^// Seeds: *##p' "$f" | head -1)"
    work="$here/build-fuzz/long/$name"
    mkdir -p "$work"
    "$here/fuzz/run.sh" "$here/build-fuzz/fuzz_$name" "$work" -max_total_time="$seconds" -- \
      "${seeds[@]/#/$here/}" >"$work/log.txt" 2>&1 &
    pids+=($!)
  done
  for i in "${!fuzzers[@]}"; do
    name="$(basename "${fuzzers[$i]}" .cpp)"
    log="$here/build-fuzz/long/$name/log.txt"
    if wait "${pids[$i]}"; then
      printf '  %-18s %s, %s\n' "$name" "$(grep -m1 '^Done' "$log")" "$(grep -o 'cov: [0-9]*' "$log" | tail -1)"
    else
      status=1
      printf '  %-18s FAILED (input and log in %s)\n' "$name" "$(dirname "$log")"
      grep -m3 -E 'ERROR|runtime error|deadly signal|timeout' "$log" | sed 's/^/    /' || true
    fi
  done
fi
exit "$status"

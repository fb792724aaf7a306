#!/bin/sh
# Runs one fuzz target over a fresh corpus grown from its seed folders, which stay untouched:
#   fuzz/run.sh FUZZ_BINARY WORK_DIR [libFuzzer options] -- SEED_DIR...
# Exits 77 (a skipped test) when the target was not built; crash inputs stay in WORK_DIR. New
# functions are not printed: symbolising them costs more than the fuzzing.
set -eu
bin="$1" work="$2"
shift 2
[ -x "$bin" ] || { echo "$bin not built (./test.sh builds it with clang)"; exit 77; }
options=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options="$options $1"; shift; done
[ $# -gt 0 ] && shift
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work/corpus"
mkdir -p "$work/corpus"
# shellcheck disable=SC2086
exec "$bin" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -print_funcs=0 -dict="$here/json.dict" \
  -artifact_prefix="$work/" $options "$work/corpus" "$@"

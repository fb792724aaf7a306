#!/usr/bin/env bash
# Rejects an #include of a later layer: each folder of src/ may include only itself and the
# folders before it in this order. Prints file:line for each offending include; exit 1 if any.
# Usage: scripts/check-layers.sh [SRC_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="${1:-$here/src}"
layers="platform record services level enemies hero ui events kingdom flow app"

cd "$src"
files=$(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's#^\./##' | sort)
[ -n "$files" ] || exit 0
# shellcheck disable=SC2086
awk -v layers="$layers" '
  BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i; bad = 0 }
  FNR == 1 { split(FILENAME, parts, "/"); from = parts[1] }
  /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ {
    line = $0
    sub(/^[^"]*"/, "", line); sub(/".*$/, "", line)
    split(line, inc, "/"); to = inc[1]
    if ((from in rank) && (to in rank) && rank[to] > rank[from]) {
      printf "src/%s:%d: %s includes \"%s\" of a later layer (order: %s)\n", FILENAME, FNR, from, line, layers
      bad = 1
    }
  }
  END { exit bad }
' $files || { echo "Layer check failed: move the code down, or reach the later layer through a host interface or a signal (docs/architecture.md)." >&2; exit 1; }

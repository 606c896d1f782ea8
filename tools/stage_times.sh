#!/usr/bin/env bash
# Prints the table of where a CI run's time went, from the lines
# "STAGE PHASE SECONDS" that the build scripts append to a file.
#
#   tools/stage_times.sh FILE [TOTAL_SECONDS]
set -euo pipefail
file=$1
total=${2:-}
awk -v total="$total" '
  { t[$1, $2] += $3; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } ; ph[$2] = 1; all += $3 }
  END {
    split("configure compile link test run", phases, " ")
    printf "\n%-8s", "stage"
    for (i = 1; i <= 5; i++) printf " %9s", phases[i]
    printf " %9s\n", "total"
    for (k = 1; k <= n; k++) {
      s = order[k]; sum = 0
      printf "%-8s", s
      for (i = 1; i <= 5; i++) { v = t[s, phases[i]]; sum += v; if (v > 0) printf " %8.0fs", v; else printf " %9s", "-" }
      printf " %8.0fs\n", sum
    }
    for (i = 1; i <= 5; i++) { c = 0; for (k = 1; k <= n; k++) c += t[order[k], phases[i]]; col[i] = c }
    printf "%-8s", "all"
    for (i = 1; i <= 5; i++) printf " %8.0fs", col[i]
    printf " %8.0fs\n", all
    if (total != "") printf "wall clock: %dm%02ds\n", total / 60, total % 60
  }' "$file"

#!/usr/bin/env bash
# Numbers every file of one folder (000name, 001name, ...) three ways and times each:
#   Nmr --action "Add sequence number at beginning" --yes, a shell loop of `mv -n`, and Debian's
#   Perl `rename`. Checks that all three leave the same names.
#   bench/bench_cli.sh [BUILD_DIR] [COUNT]     (defaults: build, 10000; needs the rename package)
set -euo pipefail
BUILD=${1:-build}
COUNT=${2:-10000}
NMR=$(cd "$(dirname "$0")/.." && pwd)/$BUILD/Nmr
[ -x "$NMR" ] || { echo "no $NMR: build the target Nmr first" >&2; exit 2; }
command -v rename >/dev/null || { echo "needs Debian's rename (apt-get install rename)" >&2; exit 2; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/nmr-bench-cli.XXXXXX")
# The runs' undo journals beside the home's state folder, not among the user's own runs.
STATE_PARENT=${BENCH_STATE:-$HOME/.local/state}
mkdir -p "$STATE_PARENT"
STATE=$(mktemp -d "$STATE_PARENT/nmr-bench-state-XXXXXX")
trap 'rm -rf "$WORK" "$STATE"' EXIT
export XDG_CONFIG_HOME="$WORK/config" # a run touches no settings; make sure of it anyway
export XDG_STATE_HOME="$STATE"

fill() {
    mkdir -p "$1"
    (cd "$1" && seq -f "photo%05g.jpg" 1 "$COUNT" | xargs touch)
}

seconds() { date +%s.%N; }

report() { printf '%-34s %8.2f s  %8.0f files/s\n' "$1" "$2" "$(echo "$COUNT / $2" | bc -l)"; }

fill "$WORK/nmr"
start=$(seconds)
(cd "$WORK/nmr" && "$NMR" --action "Add sequence number at beginning" --yes -- *)
nmr_time=$(echo "$(seconds) - $start" | bc -l)

fill "$WORK/mv"
start=$(seconds)
(
    cd "$WORK/mv"
    i=0
    for f in *; do
        printf -v number '%03d' "$i"
        mv -n -- "$f" "$number$f"
        i=$((i + 1))
    done
)
mv_time=$(echo "$(seconds) - $start" | bc -l)

fill "$WORK/rename"
start=$(seconds)
(cd "$WORK/rename" && rename 'our $i; s/^/sprintf("%03d", $i++)/e' photo*)
rename_time=$(echo "$(seconds) - $start" | bc -l)

same=yes
cmp -s <(ls "$WORK/nmr") <(ls "$WORK/mv") || same=no
cmp -s <(ls "$WORK/nmr") <(ls "$WORK/rename") || same=no

echo "Numbering $COUNT files in one folder:"
report "Nmr --action ... --yes" "$nmr_time"
report "shell loop of mv -n" "$mv_time"
report "rename (Perl)" "$rename_time"
echo "same names from all three: $same"
[ "$same" = yes ]

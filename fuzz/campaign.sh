#!/usr/bin/env bash
# A long run of one fuzz target: PROCESSES processes (default 2) for SECONDS, each with its own seed
# and its own scratch folder for new entries, all at the lowest priority; then the entries that add
# coverage are merged into fuzz/corpus/<target>/ (-merge=1). Prints each process's executions and
# their sum. Exit status 1 when a process found something (its input is in fuzz/artifacts/).
#   usage: fuzz/campaign.sh TARGET SECONDS [FIRST_SEED]
#   PROCESSES, BUILD_DIR, JOBS  see above and common.sh
# Tuned for hours, not for CI: leak checks are off, for a target whose caches grow (SQLite's, Qt's)
# ends most inputs holding more blocks than it started with and libFuzzer then runs each of them a
# second time; and AddressSanitizer records one frame per allocation instead of 30. Together they
# make the droplet target about 1.6 times as fast. Run the target on a finding's input to see it
# with full reports; run.sh keeps both checks.
set -uo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: $0 TARGET SECONDS [FIRST_SEED]" >&2; exit 2; }
target=$1
seconds=$2
first_seed=${3:-$RANDOM}
source fuzz/common.sh

corpus=fuzz/corpus/$target
work=$(mktemp -d)
status=0
pids=()
for ((i = 0; i < ${PROCESSES:-2}; ++i)); do
    seed=$((first_seed + i))
    mkdir -p "$work/new$seed"
    ASAN_OPTIONS=malloc_context_size=1 nice -n 19 "$BUILD/fuzz/$target" -seed="$seed" -max_total_time="$seconds" \
        "${FUZZ_OPTIONS[@]}" -detect_leaks=0 -artifact_prefix="fuzz/artifacts/$target-" \
        "$work/new$seed" "$corpus" >"$work/log$seed" 2>&1 &
    pids+=($!)
done
total=0
for ((i = 0; i < ${#pids[@]}; ++i)); do
    seed=$((first_seed + i))
    wait "${pids[$i]}" || { status=1; findings_in "$work/log$seed"; }
    runs=$(executions_in "$work/log$seed")
    total=$((total + ${runs:-0}))
    echo "$target seed $seed: ${runs:-?} executions, $(coverage_in "$work/log$seed")"
done
before=$(entries_in "$corpus")
nice -n 19 "$BUILD/fuzz/$target" -merge=1 "${FUZZ_OPTIONS[@]}" "$corpus" "$work"/new* >"$work/merge.log" 2>&1 || status=1
echo "$target: $total executions in $seconds s; corpus $before -> $(entries_in "$corpus") entries"
rm -rf "$work"
exit $status

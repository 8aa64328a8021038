#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), one after the other at the lowest priority,
# keeping each new corpus entry in fuzz/corpus/<target>/. Prints per target the executions run and
# the coverage reached (libFuzzer's cov: and ft:), and leaves any crash or hang as
# fuzz/artifacts/<target>-crash-... to be turned into a test. Exit status 1 when a target failed.
#   BUILD_DIR, JOBS  see common.sh
#   TARGETS    the targets to run (default: every one)
#   SEED       libFuzzer's seed; with a fixed seed and the corpus left as it is (KEEP_CORPUS=0) a run
#              tries the same inputs in the same order each time, so a short run (CI) repeats the
#              start of a longer one made before committing
#   KEEP_CORPUS  0: new entries go to a scratch folder and the committed corpus stays as it is
#   SANITIZE   the sanitizer suites to run after the targets ("address thread": fuzz/sanitize.sh);
#              CI leaves them out, built from clean they take longer than its run may
set -uo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
ALL_TARGETS="droplet_fuzzer name_list_fuzzer exiftool_reply_fuzzer shell_list_fuzzer regular_expression_fuzzer text_position_fuzzer"
TARGETS=${TARGETS:-$ALL_TARGETS}
KEEP_CORPUS=${KEEP_CORPUS:-1}
SEED_OPTION=()
[ -n "${SEED:-}" ] && SEED_OPTION=(-seed="$SEED")
source fuzz/common.sh

status=0
summary=""
for target in $TARGETS; do
    corpus=fuzz/corpus/$target
    mkdir -p "$corpus"
    # libFuzzer writes new entries to the first folder it is given.
    folders=("$corpus")
    if [ "$KEEP_CORPUS" = 0 ]; then
        scratch=$(mktemp -d)
        folders=("$scratch" "$corpus")
    fi
    log=fuzz/artifacts/$target.log
    nice -n 19 "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" "${FUZZ_OPTIONS[@]}" "${SEED_OPTION[@]}" \
        -artifact_prefix="fuzz/artifacts/$target-" "${folders[@]}" >"$log" 2>&1
    code=$?
    [ "$KEEP_CORPUS" = 0 ] && rm -rf "$scratch"
    runs=$(executions_in "$log")
    coverage=$(coverage_in "$log")
    entries=$(entries_in "$corpus")
    verdict=ok
    if [ $code -ne 0 ]; then
        verdict="FAILED (exit $code, see $log)"
        status=1
        findings_in "$log"
    fi
    line=$(printf '%-26s executions %-10s %-22s corpus %-5s %s' "$target" "${runs:-?}" "${coverage:-cov: ? ft: ?}" "$entries" "$verdict")
    echo "$line"
    summary+="$line"$'\n'
done
echo
echo "Fuzzing, $SECONDS_EACH s per target:"
printf '%s' "$summary"
if [ -n "${SANITIZE:-}" ]; then
    # shellcheck disable=SC2086 # one word per suite
    fuzz/sanitize.sh $SANITIZE || status=1
fi
exit $status

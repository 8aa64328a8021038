# Sourced by run.sh and campaign.sh: builds the fuzz targets and sets what every run of them shares.
#   BUILD_DIR  the build folder configured with -DNMR_FUZZ=ON (default build-fuzz; built here)
#   JOBS       build jobs (default 2)
BUILD=${BUILD_DIR:-build-fuzz}
# Qt's hashes take a random seed per process otherwise, which changes the paths a run covers.
export QT_HASH_SEED=0
export LSAN_OPTIONS=suppressions=fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# An input that takes over 10 s is a hang.
FUZZ_OPTIONS=(-timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1)

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    # -O1 with line tables: the sanitizers' usual choice, and much quicker to build than -O2 -g.
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++-14}" -DNMR_FUZZ=ON \
          -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" || exit 1
fi
nice -n 19 cmake --build "$BUILD" -j "${JOBS:-2}" --target fuzzers || exit 1
mkdir -p fuzz/artifacts

# What a libFuzzer log reports: the executions at its end, the last coverage, what it found.
executions_in() { grep -o 'stat::number_of_executed_units: *[0-9]*' "$1" | grep -o '[0-9]*$' | tail -1; }
coverage_in() { grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$1" | tail -1; }
findings_in() { grep -E 'ERROR|rule broken|Test unit written' "$1" | head -5; }
entries_in() { find "$1" -type f | wc -l; }

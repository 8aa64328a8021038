#!/usr/bin/env bash
# The test suite under sanitizers: "address" builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (in the fuzz build folder when clang is there, so the libraries are
# compiled once for both) and runs them all; "thread" builds the tests of the threaded parts (the
# window's preview worker and the metadata bridge) with ThreadSanitizer and runs them.
#   fuzz/sanitize.sh [address] [thread]     (default: both)
set -uo pipefail
cd "$(dirname "$0")/.."
source ./scripts/deps.sh
ensure_dependencies
JOBS=${JOBS:-2}
KINDS=${*:-address thread}
CXX_FOR_SANITIZERS=${FUZZ_CXX:-clang++-14}
command -v "$CXX_FOR_SANITIZERS" >/dev/null || CXX_FOR_SANITIZERS=c++
status=0
suppressions="$(pwd)/fuzz/tsan.supp"

for kind in $KINDS; do
    case $kind in
    address)
        if [ "$CXX_FOR_SANITIZERS" = c++ ]; then
            build=${ASAN_BUILD_DIR:-build-asan}
            options=(-DNMR_SANITIZE=address,undefined)
        else
            build=${ASAN_BUILD_DIR:-build-fuzz}
            options=(-DNMR_FUZZ=ON)
        fi
        targets=(all)
        tests=.
        ;;
    thread)
        build=${TSAN_BUILD_DIR:-build-tsan}
        options=(-DNMR_SANITIZE=thread)
        targets=(test_ui test_metadata)
        # Not DropletLauncherOffer: the launcher is made by a QProcess child, and ThreadSanitizer's
        # runtime aborts in the clone() QProcess starts children with (clang 14 and 16 alike).
        tests='^(MainWindow|WindowFaults|MultiStep|ExifToolBridgeTest|PictureDateSortTest|TagListTest|ReplyAssemblerTest)\.'
        ;;
    *)
        echo "usage: fuzz/sanitize.sh [address] [thread]" >&2
        exit 2
        ;;
    esac
    debug=-gline-tables-only
    [ "$CXX_FOR_SANITIZERS" = c++ ] && debug=-g1
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$CXX_FOR_SANITIZERS" \
        "${options[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 $debug -DNDEBUG" || exit 1
    start=$(date +%s)
    nice -n 10 cmake --build "$build" -j "$JOBS" --target "${targets[@]}" || exit 1
    built=$(date +%s)
    (cd "$build" && TSAN_OPTIONS="suppressions=$suppressions" QT_QPA_PLATFORM=offscreen \
        ctest -j "$JOBS" --output-on-failure -R "$tests") || status=1
    echo "$kind: built in $((built - start)) s, tests ran in $(($(date +%s) - built)) s"
done
exit $status

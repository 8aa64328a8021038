#!/usr/bin/env bash
# Installs what Nomora needs (only when something is missing), builds it and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/deps.sh
ensure_dependencies "${NMR_TEST_PACKAGES[@]}"

BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD"
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"

#!/usr/bin/env bash
# Installs what Nomora needs (only when something is missing), builds it and opens the rename
# window on the given files and folders, or, with none, on a small sample folder made for trying.
#   ./run.sh [PATH...]
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/deps.sh
ensure_dependencies

BUILD=${BUILD_DIR:-build}
# The build's own progress stays on the terminal: a first build runs for several minutes.
if [ ! -x "$BUILD/Nmr" ]; then
    echo "Building Nomora in $BUILD: the first build takes several minutes (see README); later ones only rebuild what changed."
fi
cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD" --target Nmr

if [ $# -eq 0 ]; then
    sample="${XDG_DATA_HOME:-$HOME/.local/share}/nomora-sample"
    if [ ! -d "$sample" ]; then
        mkdir -p "$sample/Trip to the coast"
        for name in "Holiday photo 1.jpg" "Holiday photo 2.jpg" "Holiday photo 3.jpg" \
                    "meeting notes.txt" "Budget 2024.ods" "song - artist.mp3" \
                    "Trip to the coast/beach.jpg" "Trip to the coast/harbour.jpg"; do
            : > "$sample/$name"
        done
        echo "Made a sample folder to try Nomora on: $sample"
    fi
    shopt -s nullglob
    set -- "$sample"/*
    [ $# -gt 0 ] || set -- "$sample"
fi
exec "$BUILD/Nmr" "$@"

#!/usr/bin/env bash
# Makes the README's pictures of the rename window again, after the look has changed: the window
# with a preview, and the multi-step interface. Runs the real window on a virtual screen (Xvfb,
# openbox) over a sample folder, with settings of its own, so the user's settings stay untouched.
#   scripts/screenshots.sh [OUTPUT-FOLDER]      (default: docs/screenshots)
# Needs xvfb, openbox, xdotool, imagemagick and sqlite3; QT_SCALE_FACTOR is passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath -m "${1:-docs/screenshots}")
BUILD=${BUILD_DIR:-build}
cmake --build "$BUILD" --target Nmr >/dev/null

WORK=$(mktemp -d)
XVFB_PID=""
WM_PID=""
cleanup() {
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The sample folder: a few holiday pictures and papers, one folder with more in it.
SAMPLE="$WORK/Holiday"
mkdir -p "$SAMPLE/Beach day"
for name in "IMG_4021.JPG" "IMG_4022.JPG" "IMG_4023.JPG" "IMG_4030.JPG" "Boarding Pass.PDF" \
            "hotel booking.pdf" "Packing List.txt" "Beach day/IMG_4101.JPG" "Beach day/IMG_4102.JPG"; do
    : > "$SAMPLE/$name"
done

# Settings of the window: the action and its values, as the window stores them itself.
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/Tavrin"
settings() {
    rm -f "$XDG_CONFIG_HOME/Tavrin/settings.sqlite"*
    sqlite3 "$XDG_CONFIG_HOME/Tavrin/settings.sqlite" <<SQL
PRAGMA encoding = 'UTF-16le';
CREATE TABLE keys(id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL UNIQUE);
CREATE TABLE entries(seq INTEGER PRIMARY KEY, key_id INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
                     name TEXT NOT NULL, type INTEGER NOT NULL, int_value INTEGER, text_value TEXT,
                     UNIQUE(key_id, name));
$1
SQL
}
root='Software\Tavrin\A Nomora'
text() { echo "INSERT INTO entries(key_id, name, type, text_value) VALUES((SELECT id FROM keys WHERE path = '$1'), '$2', 1, '$3');"; }
number() { echo "INSERT INTO entries(key_id, name, type, int_value) VALUES((SELECT id FROM keys WHERE path = '$1'), '$2', 4, $3);"; }
common() {
    echo "INSERT INTO keys(path) VALUES('$root');"
    number "$root" width 1000; number "$root" height 560; number "$root" x 40; number "$root" y 40
    number "$root" firstTime 0
}

export DISPLAY=:${SCREENSHOT_DISPLAY:-97}
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 1

# Opens the window on the sample, waits until it has drawn, saves it with its frame, closes it.
shoot() {
    local file=$1
    "$BUILD/Nmr" -- "$SAMPLE"/* >/dev/null 2>&1 &
    local pid=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name "Nomora 5" | head -n 1)
    sleep 2
    mkdir -p "$OUT"
    import -window "$window" -frame "$OUT/$file"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$OUT/$file"
}

settings "$(common
    text "$root" lastSelection 'Add text to beginning'
    text "$root" AddAtBegin_add '2024 Coast - ')"
shoot window.png

settings "$(common
    text "$root" lastSelection 'Convert to lowercase'
    number "$root" NumberOfChildren 2
    echo "INSERT INTO keys(path) VALUES('$root\\0');"
    text "$root\\0" lastSelection 'Convert to lowercase'
    echo "INSERT INTO keys(path) VALUES('$root\\1');"
    text "$root\\1" lastSelection 'Add text to beginning'
    text "$root\\1" AddAtBegin_add '2024 coast - ')"
shoot multi-step.png

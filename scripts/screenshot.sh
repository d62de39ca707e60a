#!/usr/bin/env bash
# Regenerates docs/screenshot.png: Sorvane on a virtual display, searching a
# small sample tree, with two results selected.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/windows"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
ninja -C "$build" Sorvane >/dev/null

. "$root/scripts/wine-session.sh"
session=$(mktemp -d /tmp/sorvane-shot.XXXXXX)
trap 'wine_session_stop; rm -rf "$session"' EXIT
WINE_SESSION_OWN_DISPLAY=1 wine_session_start "$session"

docs="$WINEPREFIX/drive_c/users/Public/Documents"
sample="$docs/Projects"
for f in notes/meeting-2024-03.txt notes/todo.txt notes/ideas.txt reports/q1/summary.txt reports/q2/summary.txt \
         reports/q2/draft.txt src/readme.txt src/main.cpp src/build.log archive/2019/old-notes.txt; do
    mkdir -p "$sample/$(dirname "$f")"
    head -c $((RANDOM % 40000 + 100)) /dev/urandom > "$sample/$f"
done
mkdir -p "$docs/Sorvane"
printf '[CSorvaneDlg]\r\nDirectory=C:\\users\\Public\\Documents\\Projects\r\nFilter=*.txt\r\nSearchText=summary\r\n' \
    > "$docs/Sorvane/Sorvane.ini"

wine "$root/dist/Sorvane.exe" </dev/null >/dev/null 2>&1 &
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Sorvane$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshot.sh: the dialog did not appear" >&2; exit 1; }
# The first search starts a second after the settings are loaded.
sleep 3
# Select the two summaries, as a user would with Ctrl+click.
xdotool mousemove --window "$window" 60 328 click 1 keydown ctrl mousemove --window "$window" 60 356 click 1 keyup ctrl
sleep 0.3
import -display "$DISPLAY" -window "$window" "$root/docs/screenshot.png"
echo "Wrote $root/docs/screenshot.png"

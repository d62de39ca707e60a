#!/usr/bin/env bash
# Builds Sorvane.exe and runs it under Wine. Without a display it runs on a
# virtual one, saves a screenshot and says where it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

build="$root/build/windows"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
ninja -C "$build" Sorvane

. "$root/scripts/wine-session.sh"
# The prefix is kept between runs, so the settings file survives too.
state="$root/build/run"
trap wine_session_stop EXIT
if [ -n "${DISPLAY:-}" ]; then
    wine_session_start "$state"
    echo "Sorvane runs on $DISPLAY; close it to end this command."
    wine "$root/dist/Sorvane.exe"
else
    wine_session_start "$state"
    wine "$root/dist/Sorvane.exe" &
    program=$!
    # Give the dialog time to open and its first search to run.
    sleep "${SORVANE_SCREENSHOT_DELAY:-4}"
    shot="$state/sorvane.png"
    import -display "$DISPLAY" -window root "$shot"
    echo "No display: Sorvane ran on the virtual display $DISPLAY."
    echo "Screenshot: $shot"
    kill "$program" 2>/dev/null || true
fi

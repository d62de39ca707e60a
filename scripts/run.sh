#!/usr/bin/env bash
# Builds Sorvane.exe and runs it under Wine. Without a display it runs on a
# virtual one, saves a screenshot once its first search has ended and says
# where it is. The Wine prefix lives in SORVANE_RUN_STATE (build/run by
# default); on its first start there it searches the project's own C++
# sources, later starts keep the user's own settings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

build="$root/build/windows"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
ninja -C "$build" Sorvane await_search

. "$root/scripts/wine-session.sh"
# The prefix is kept between runs, so the settings file survives too.
state="${SORVANE_RUN_STATE:-$root/build/run}"
trap wine_session_stop EXIT
wine_session_start "$state"

# The program itself starts empty; this first start shows its main job.
settings="$WINEPREFIX/drive_c/users/Public/Documents/Sorvane/Sorvane.ini"
if [ ! -f "$settings" ]; then
    mkdir -p "$(dirname "$settings")"
    printf '[CSorvaneDlg]\r\nDirectory=Z:%s\r\nFilter=*.cpp\r\n' "$(echo "$root" | tr / '\\')" >"$settings"
fi

if [ -n "${DISPLAY:-}" ] && [ -z "${WINE_SESSION_XVFB_PID:-}" ]; then
    echo "Sorvane runs on $DISPLAY; close it to end this command."
    wine "$root/dist/Sorvane.exe"
else
    wine "$root/dist/Sorvane.exe" </dev/null >/dev/null 2>&1 &
    program=$!
    if seen=$(wine "$build/tests/await_search.exe" </dev/null 2>/dev/null | tr -d '\r'); then
        echo "Sorvane's first search has ended: $seen"
    else
        echo "Sorvane's first search was not seen to end; the screenshot shows the dialog as it was." >&2
    fi
    shot="$state/sorvane.png"
    import -display "$DISPLAY" -window root "$shot"
    echo "No display: Sorvane ran on the virtual display $DISPLAY."
    echo "Screenshot: $shot"
    kill "$program" 2>/dev/null || true
fi

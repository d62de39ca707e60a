# Sourced by the test and run scripts: one Wine prefix, one Xvfb and one
# wineserver for a whole run, set up so that Wine starts fast and ctest is not
# held by Wine's helper processes; wine_session_stop ends all of it.
#   wine_session_start DIR [KEEPER_EXE]   prefix in DIR/prefix
#   wine_session_stop

wine_session_env() {
    export WINEPREFIX="$1/prefix" WINEARCH=win64
    export WINEDEBUG="-all,err+module" WINEDLLOVERRIDES="mscoree,mshtml="
    # The date pickers show M/d/yyyy under the C locale; its UTF-8 form lets
    # file names hold the code page's characters above 127.
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
}

wine_session_free_display() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    echo "$n"
}

wine_session_start() {
    local dir="$1" keeper="${2:-}"
    mkdir -p "$dir"
    wine_session_env "$dir"
    WINE_SESSION_XVFB_PID=""
    WINE_SESSION_KEEPER_PID=""
    if [ -z "${DISPLAY:-}" ] || [ "${WINE_SESSION_OWN_DISPLAY:-0}" = 1 ]; then
        local n
        n=$(wine_session_free_display)
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        WINE_SESSION_XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot -i </dev/null >/dev/null 2>&1
        # Without a window manager Wine waits a second per hidden window.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
        # Wine 8 does not find Marlett otherwise: caption buttons draw as letters.
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    fi
    # One server for the whole run, and its helpers started away from any
    # test's output pipe.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    if [ -n "$keeper" ] && [ -f "$keeper" ]; then
        wine "$keeper" </dev/null >/dev/null 2>&1 &
        WINE_SESSION_KEEPER_PID=$!
    fi
}

wine_session_stop() {
    [ -n "${WINE_SESSION_KEEPER_PID:-}" ] && kill "$WINE_SESSION_KEEPER_PID" 2>/dev/null
    [ -n "${WINEPREFIX:-}" ] && { wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; }
    if [ -n "${WINE_SESSION_XVFB_PID:-}" ]; then
        kill "$WINE_SESSION_XVFB_PID" 2>/dev/null
        wait "$WINE_SESSION_XVFB_PID" 2>/dev/null
    fi
    WINE_SESSION_KEEPER_PID="" WINE_SESSION_XVFB_PID=""
    return 0
}

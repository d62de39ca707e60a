#!/usr/bin/env bash
# Builds everything and runs every test: the platform-neutral core natively
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows
# program and its tests under Wine on a virtual display of its own.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" || exit 1

jobs=$(nproc)
native="$root/build/native"
windows="$root/build/windows"

cmake -S "$root" -B "$native" -G Ninja -DSORVANE_BENCH=ON >/dev/null || exit 1
ninja -C "$native" || exit 1
cmake -S "$root" -B "$windows" -G Ninja -DSORVANE_BENCH=ON -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null || exit 1
ninja -C "$windows" || exit 1

status=0
echo "== native tests (ASan + UBSan)"
ctest --test-dir "$native" -j "$jobs" --output-on-failure || status=1

echo "== Windows tests under Wine"
. "$root/scripts/wine-session.sh"
session=$(mktemp -d /tmp/sorvane-test.XXXXXX)
cleanup() { wine_session_stop; rm -rf "$session"; }
trap cleanup EXIT
trap 'exit 130' INT TERM
WINE_SESSION_OWN_DISPLAY=1 wine_session_start "$session" "$windows/tests/wine_desktop_keeper.exe"
ctest --test-dir "$windows" -j "$jobs" --output-on-failure || status=1

echo "== fuzz smoke pass"
"$root/fuzz/run.sh" --smoke || status=1
exit $status

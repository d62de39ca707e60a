#!/usr/bin/env bash
# Prints Sorvane's benchmark table. Everything is measured side by side in one
# run, medians of several runs; read the ratios, not the absolute times (the
# machines are shared and noisy).   bench/run.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
"$root/scripts/setup.sh"

cache="$root/bench/.cache"
tree="$cache/tree"
mkdir -p "$cache"
python3 "$root/bench/make_tree.py" "$tree"

native="$root/build/bench-native"
windows="$root/build/bench-windows"
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVANE_SANITIZE=OFF -DSORVANE_TESTS=OFF -DSORVANE_BENCH=ON >/dev/null
ninja -C "$native" matcher_bench >/dev/null
cmake -S "$root" -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVANE_TESTS=OFF -DSORVANE_BENCH=ON \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
ninja -C "$windows" >/dev/null

. "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
WINE_SESSION_OWN_DISPLAY=1 wine_session_start "$cache/wine"
wintree="Z:$(echo "$tree" | tr / '\\')"

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
# Wall-clock seconds of a command, output discarded.
wall() { local s e; s=$(date +%s.%N); "$@" >/dev/null 2>&1; e=$(date +%s.%N); echo "$e - $s" | bc -l; }

declare -A seconds files
measure() { # name, then a command printing "<seconds> <files>"
    local name=$1; shift
    local out times=()
    for _ in $(seq "$runs"); do
        out=$("$@")
        times+=("${out%% *}")
        files[$name]=${out##* }
    done
    seconds[$name]=$(printf '%s\n' "${times[@]}" | median)
}
scan() { wine "$windows/bench/scan_bench.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
dir_walk() { echo "$(wall wine cmd /c dir /s /b "$wintree" ) ?"; }
find_walk() { local t; t=$(wall find "$tree" -type f); echo "$t $(find "$tree" -type f | wc -l)"; }

# Warm the page cache and Wine's view of the tree.
scan bare "$wintree" >/dev/null
measure "bare FindFirstFileA walk (Wine)" scan bare "$wintree"
measure "ScanFolder \"*.log\" (1 %) (Wine)" scan scan "$wintree" "*.log"
measure "ScanFolder \"*\" (65535 cap) (Wine)" scan scan "$wintree" "*"
measure "cmd /c dir /s /b (Wine)" dir_walk
measure "find -type f (native)" find_walk

base=${seconds["bare FindFirstFileA walk (Wine)"]}
echo
echo "Tree: $tree ($(find "$tree" -type f | wc -l) files, $(find "$tree" -type d | wc -l) folders); median of $runs runs"
printf '%-38s %10s %8s %12s\n' "walk" "seconds" "files" "x bare walk"
for name in "bare FindFirstFileA walk (Wine)" "ScanFolder \"*.log\" (1 %) (Wine)" "ScanFolder \"*\" (65535 cap) (Wine)" \
            "cmd /c dir /s /b (Wine)" "find -type f (native)"; do
    printf '%-38s %10.3f %8s %12.2f\n' "$name" "${seconds[$name]}" "${files[$name]}" "$(echo "${seconds[$name]} / $base" | bc -l)"
done
echo
echo "MatchNamePattern alone (native, release):"
"$native/bench/matcher_bench"

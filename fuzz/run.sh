#!/usr/bin/env bash
# Builds every fuzz target with clang, libFuzzer, ASan and UBSan (the CMake
# option SORVANE_FUZZ in build/fuzz), runs each for a while and prints
# executions and findings.
#   fuzz/run.sh [SECONDS]   (default 60 per target)
#   fuzz/run.sh --smoke     (a few seconds each: they still build and run)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ "$seconds" = "--smoke" ] && seconds=3
out="$root/build/fuzz"
mkdir -p "$out"

if ! { CXX=clang++ CC=clang cmake -S "$root" -B "$out" -G Ninja -DSORVANE_FUZZ=ON -DSORVANE_TESTS=OFF \
        && ninja -C "$out" -j2; } >"$out/build.log" 2>&1; then
    echo "fuzz build failed: $out/build.log"
    exit 1
fi

status=0
printf '%-22s %12s %10s %s\n' "target" "executions" "findings" "log"
for source in "$root"/fuzz/*_fuzz.cpp; do
    target=$(basename "$source" _fuzz.cpp)
    rm -rf "$out/crashes-$target"
    mkdir -p "$out/corpus-$target" "$out/crashes-$target"
    "$out/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crashes-$target/" \
        "$out/corpus-$target" >"$out/$target.log" 2>&1
    rc=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$target.log" | grep -o '[0-9]*$' || echo "?")
    findings=$(find "$out/crashes-$target" -type f | wc -l)
    [ $rc -ne 0 ] && status=1
    printf '%-22s %12s %10s %s\n' "$target" "$runs" "$findings" "$out/$target.log"
done
exit $status

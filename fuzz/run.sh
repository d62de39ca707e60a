#!/usr/bin/env bash
# Builds every fuzz target with clang, libFuzzer, ASan and UBSan, runs each
# for a while and prints executions and findings.
#   fuzz/run.sh [SECONDS]   (default 60 per target)
#   fuzz/run.sh --smoke     (a few seconds each: they still build and run)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ "$seconds" = "--smoke" ] && seconds=3
out="$root/build/fuzz"
mkdir -p "$out"

# Each target and the core sources it needs.
declare -A sources=(
    [match_name_pattern]="search/NamePattern.cpp text/TextBuffer.cpp text/Utf8.cpp"
    [text_buffer]="text/TextBuffer.cpp"
    [settings_values]="settings/SettingsValues.cpp search/SizeBound.cpp text/TextBuffer.cpp"
    [command_line]="shell/CommandLine.cpp text/TextBuffer.cpp"
    [report_lines]="actions/FilesReport.cpp actions/FileTimeFields.cpp actions/ReportWriter.cpp"
)

status=0
printf '%-22s %12s %10s %s\n' "target" "executions" "findings" "log"
for target in $(printf '%s\n' "${!sources[@]}" | sort); do
    src=()
    for s in ${sources[$target]}; do src+=("$root/$s"); done
    if ! clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
            -I"$root" "$root/fuzz/${target}_fuzz.cpp" "${src[@]}" -o "$out/$target" 2>"$out/$target.build.log"; then
        printf '%-22s %12s %10s %s\n' "$target" "-" "BUILD" "$out/$target.build.log"
        status=1
        continue
    fi
    rm -rf "$out/crashes-$target"
    mkdir -p "$out/corpus-$target" "$out/crashes-$target"
    "$out/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crashes-$target/" \
        "$out/corpus-$target" >"$out/$target.log" 2>&1
    rc=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$target.log" | grep -o '[0-9]*$' || echo "?")
    findings=$(find "$out/crashes-$target" -type f | wc -l)
    [ $rc -ne 0 ] && status=1
    printf '%-22s %12s %10s %s\n' "$target" "$runs" "$findings" "$out/$target.log"
done
exit $status

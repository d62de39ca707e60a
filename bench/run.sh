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
# The same tree with a link to a sibling in every tenth leaf folder.
linked="$cache/tree-links"
python3 "$root/bench/make_tree.py" "$linked" --links
# The same files, half of them below one folder that the exclusions name.
half="$cache/tree-half"
python3 "$root/bench/make_tree.py" "$half" --half node_modules
# One match, then 50,000 names that do not match, in one folder.
flat="$cache/flat"
if [ ! -f "$flat/e50000.dat" ]; then
    mkdir -p "$flat"
    (cd "$flat" && seq -f e%05g.dat 1 50000 | xargs touch && touch "0 found.txt")
fi
texts="$cache/text"
texts16="$cache/text16"
python3 "$root/bench/make_text_files.py" "$texts" "$texts16"

native="$root/build/bench-native"
windows="$root/build/bench-windows"
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVANE_SANITIZE=OFF -DSORVANE_TESTS=OFF -DSORVANE_BENCH=ON >/dev/null
ninja -C "$native" matcher_bench >/dev/null
cmake -S "$root" -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVANE_TESTS=OFF -DSORVANE_BENCH=ON \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
ninja -C "$windows" scan_bench search_bench actions_bench >/dev/null
# The program as the user runs it.
cmake -S "$root" -B "$root/build/windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
ninja -C "$root/build/windows" Sorvane >/dev/null
sorvane="Z:$(echo "$root/dist/Sorvane.exe" | tr / '\\')"

. "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
WINE_SESSION_OWN_DISPLAY=1 wine_session_start "$cache/wine"
wintree="Z:$(echo "$tree" | tr / '\\')"
winlinked="Z:$(echo "$linked" | tr / '\\')"
winflat="Z:$(echo "$flat" | tr / '\\')"
winhalf="Z:$(echo "$half" | tr / '\\')"
exclusions='*.tmp;node_modules;.git'

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
# Wall-clock seconds of a command. Its output goes to a file: GNU grep stops at
# the first match when it writes to /dev/null.
wall() { local s e; s=$(date +%s.%N); "$@" >"$cache/wall.out" 2>&1; e=$(date +%s.%N); echo "$e - $s" | bc -l; }

declare -A seconds files times
names=()
# name, then a command printing "<seconds> <files>"; run by rounds() below.
declare -A commands
add() { names+=("$1"); commands[$1]="$2"; }
scan() { wine "$windows/bench/scan_bench.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
search() { wine "$windows/bench/search_bench.exe" "$sorvane" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# Seconds from the start of the search to the match in the list, as "<seconds> 1".
first_entry() { search "$@" --first-entry; }
dir_walk() { echo "$(wall wine cmd /c dir /s /b "$wintree") ?"; }
find_walk() { local t; t=$(wall find "$tree/" -type f); echo "$t $(find "$tree/" -type f | wc -l)"; }

add "bare FindFirstFileA walk (Wine)" 'scan bare "$wintree"'
add "ScanFolder \"*.log\" (1 %) (Wine)" 'scan scan "$wintree" "*.log"'
add "ScanFolder \"*\" (every file listed) (Wine)" 'scan scan "$wintree" "*"'
add "bare walk, links (Wine)" 'scan bare "$winlinked"'
add "ScanFolder \"*.log\", links (Wine)" 'scan scan "$winlinked" "*.log"'
add "whole search \"*.log\" (Sorvane.exe)" 'search "$wintree" "*.log"'
add "whole search \"*\" (Sorvane.exe)" 'search "$wintree" "*"'
add "whole search \"*.log\", exclusions (Sorvane.exe)" 'search "$wintree" "*.log" --exclude "$exclusions"'
add "whole search \"*.log\", half tree (Sorvane.exe)" 'search "$winhalf" "*.log"'
add "whole search \"*.log\", half tree, exclusions (Sorvane.exe)" 'search "$winhalf" "*.log" --exclude "$exclusions"'
add "first entry, 1 + 50,000 names (Sorvane.exe)" 'first_entry "$winflat" "*.txt"'
add "cmd /c dir /s /b (Wine)" 'dir_walk'
add "find -type f (native)" 'find_walk'

# Warm the page cache and Wine's view of the trees, then interleave the
# measurements round by round, so that load from elsewhere hits all alike.
scan bare "$wintree" >/dev/null
scan bare "$winhalf" >/dev/null
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        out=$(eval "${commands[$name]}")
        times[$name]+="${out%% *} "
        files[$name]=${out##* }
    done
done
for name in "${names[@]}"; do
    seconds[$name]=$(printf '%s\n' ${times[$name]} | median)
done
# The median of the ratios of two rows' times in each round: what load from
# elsewhere does to a round, it does to both.
ratio() {
    local -a a=(${times[$1]}) b=(${times[$2]})
    for i in "${!a[@]}"; do echo "${a[$i]} / ${b[$i]}" | bc -l; done | median
}

base=${seconds["bare FindFirstFileA walk (Wine)"]}
echo
echo "Tree: $tree ($(find "$tree/" -type f | wc -l) files, $(find "$tree/" -type d | wc -l) folders); median of $runs runs"
printf '%-58s %10s %8s %12s\n' "walk" "seconds" "files" "x bare walk"
for name in "${names[@]}"; do
    printf '%-58s %10.3f %8s %12.2f\n' "$name" "${seconds[$name]}" "${files[$name]}" "$(echo "${seconds[$name]} / $base" | bc -l)"
done
# What the identity checks of the links cost: each walk against the bare walk of its own tree.
plain=${seconds["ScanFolder \"*.log\" (1 %) (Wine)"]}
linkedScan=${seconds["ScanFolder \"*.log\", links (Wine)"]}
linkedBare=${seconds["bare walk, links (Wine)"]}
printf 'ScanFolder "*.log" against the bare walk of its tree: %.2f x without links, %.2f x with a link in every tenth folder\n' \
    "$(echo "$plain / $base" | bc -l)" "$(echo "$linkedScan / $linkedBare" | bc -l)"
# What the exclusions cost where they exclude nothing, and what they save
# where an excluded folder holds half the files: the walk never enters it.
printf 'Whole search "*.log" with Exclude "%s" against the same search without it (median of the rounds'"'"' ratios): %.2f x over the tree, %.2f x over the tree whose "node_modules" holds half the files (%s of %s files found)\n' \
    "$exclusions" \
    "$(ratio "whole search \"*.log\", exclusions (Sorvane.exe)" "whole search \"*.log\" (Sorvane.exe)")" \
    "$(ratio "whole search \"*.log\", half tree, exclusions (Sorvane.exe)" "whole search \"*.log\", half tree (Sorvane.exe)")" \
    "${files["whole search \"*.log\", half tree, exclusions (Sorvane.exe)"]}" "${files["whole search \"*.log\", half tree (Sorvane.exe)"]}"
# What listing every file costs besides its time: the working set that the
# search of "*" adds to the idle program, and a click on the Size header
# that sorts every listed file; saving every listed file as CSV (Ctrl+S),
# against the bare walk of the same tree in the same round; and the first row
# in the list, from the search's start: the first match of "*" is the first
# file the walk meets, a few folder listings after the start, so this bounds
# the time from the first match to the first row from above. Over the
# million-file tree too with SORVANE_BENCH_MILLION=1 (generated once: a
# million empty files).
list_rows() {
    local label=$1 wintarget=$2 memory="" sort="" bare="" save="" first="" out lines
    local csv="$cache/results.csv"
    local wincsv
    wincsv="Z:$(echo "$csv" | tr / '\\')"
    for _ in $(seq "$runs"); do
        bare+="$(scan bare "$wintarget" | cut -d' ' -f1) "
        memory+="$(search "$wintarget" "*" --memory | cut -d' ' -f1) "
        sort+="$(search "$wintarget" "*" --sort-size | cut -d' ' -f1) "
        first+="$(first_entry "$wintarget" "*" | cut -d' ' -f1) "
        out=$(search "$wintarget" "*" --save-csv "$wincsv") || { echo "$label: the results were not saved" >&2; exit 1; }
        # The header line and one line a file, once the program tells the end.
        lines=$([ -s "$csv" ] && wc -l <"$csv" || echo 0)
        rm -f "$csv"
        if [ "$lines" != $((${out##* } + 1)) ]; then
            echo "$label: $lines lines saved for ${out##* } files" >&2
            exit 1
        fi
        save+="${out%% *} "
    done
    local -a saves=($save) bares=($bare)
    local saveRatio
    saveRatio=$(for i in "${!saves[@]}"; do echo "${saves[$i]} / ${bares[$i]}" | bc -l; done | median)
    printf '%s: working set +%.0f MB after listing every file; sort by Size %.3f s (bare walk %.3f s); median of %s runs\n' \
        "$label" "$(printf '%s\n' $memory | median)" "$(printf '%s\n' $sort | median)" "$(printf '%s\n' $bare | median)" "$runs"
    printf '%s: save as CSV %.3f s = %.2f x the bare walk (median of the rounds'"'"' ratios); first row %.0f ms after the start\n' \
        "$label" "$(printf '%s\n' $save | median)" "$saveRatio" "$(echo "1000 * $(printf '%s\n' $first | median)" | bc -l)"
}
echo
list_rows "Whole search \"*\", $(find "$tree/" -type f | wc -l) files" "$wintree"
if [ "${SORVANE_BENCH_MILLION:-0}" = 1 ]; then
    million="$cache/tree-million"
    python3 "$root/bench/make_tree.py" "$million" --million
    list_rows "Whole search \"*\", 1,000,000 files" "Z:$(echo "$million" | tr / '\\')"
fi
echo
echo "MatchNamePattern alone (native, release):"
"$native/bench/matcher_bench"

# Text For Search over 200 files of 1 to 20 MiB against grep -F -c on the
# same files, page cache warm, and against a read-only pass under Wine (each
# file's first 20 MiB read at once, no scan) measured in the same rounds:
# "of read" is Sorvane's throughput as a share of that pass's. The same text
# in UTF-16 files of the same sizes, searched in the same rounds: "16 of 8" is
# the UTF-16 throughput as a share of the UTF-8 one. The second table: the
# same needles without Match case, in UTF-8 and in UTF-16 against the
# read-only pass over the same files, and Whole word as a share of the same
# search without it (without and with Match case).
windows_list() { sed 's|/|\\|g; s|^|Z:|'; }
text_list="$cache/text-files.txt"
ls "$texts"/*.txt | windows_list > "$text_list"
text16_list="$cache/text16-files.txt"
ls "$texts16"/*.txt | windows_list > "$text16_list"
bytes=$(cat "$texts"/*.txt | wc -c)
cat "$texts"/*.txt "$texts16"/*.txt >/dev/null
# kind, then the needle; the generated files hold the rare ones twice each.
needles=(
    "rare|Q" "frequent|."
    "rare|QZXV" "frequent|freq"
    "rare|QZXV rare marker" "frequent|frequent phrase "
    "rare|QZXV rare marker: this sixty-four byte text stands twice a file."
    "frequent|frequent phrase of sixty-four bytes that stands every few kB...."
    "rare, non-ASCII|Жёлтый маркер" "frequent, non-ASCII|частая фраза"
)
actions_bench() { wine "$windows/bench/actions_bench.exe" "$@" "$(echo "$text_list" | windows_list)" </dev/null 2>/dev/null | tr -d '\r'; }
actions_bench16() { wine "$windows/bench/actions_bench.exe" "$@" "$(echo "$text16_list" | windows_list)" </dev/null 2>/dev/null | tr -d '\r'; }
mbs() { echo "$bytes / 1000000 / $1" | bc -l; }
pct() { echo "100 * $1 / $2" | bc -l; }
seconds_of() { local out; out=$("$@"); echo "${out%% *}"; }
echo
echo "Text For Search: $(ls "$texts" | wc -l) files, $((bytes / 1048576)) MiB; median of $runs runs"
printf '%-7s %-21s %12s %10s %7s %10s %8s %12s %8s\n' "needle" "kind" "Sorvane MB/s" "grep MB/s" "ratio" \
    "read MB/s" "of read" "UTF-16 MB/s" "16 of 8"
all_reads=() table2=()
for row in "${needles[@]}"; do
    kind=${row%%|*} needle=${row#*|}
    length=$(printf %s "$needle" | wc -c)
    declare -A sample=()
    for _ in $(seq "$runs"); do
        sample[ours]+="$(seconds_of actions_bench search "$needle") "
        sample[grep]+="$(wall grep -F -c -- "$needle" "$texts"/*.txt) "
        sample[read]+="$(seconds_of actions_bench read) "
        sample[wide]+="$(seconds_of actions_bench16 search "$needle") "
        sample[read16]+="$(seconds_of actions_bench16 read) "
        sample[fold]+="$(seconds_of actions_bench search --ignore-case "$needle") "
        sample[fold16]+="$(seconds_of actions_bench16 search --ignore-case "$needle") "
        sample[word]+="$(seconds_of actions_bench search --ignore-case --whole-word "$needle") "
        sample[word16]+="$(seconds_of actions_bench16 search --ignore-case --whole-word "$needle") "
        sample[caseword]+="$(seconds_of actions_bench search --whole-word "$needle") "
    done
    all_reads+=(${sample[read]})
    declare -A m=()
    for key in "${!sample[@]}"; do m[$key]=$(printf '%s\n' ${sample[$key]} | median); done
    printf '%-7s %-21s %12.0f %10.0f %7.2f %10.0f %7.0f%% %12.0f %7.0f%%\n' "$length" "$kind" "$(mbs "${m[ours]}")" \
        "$(mbs "${m[grep]}")" "$(echo "${m[grep]} / ${m[ours]}" | bc -l)" "$(mbs "${m[read]}")" \
        "$(pct "${m[read]}" "${m[ours]}")" "$(mbs "${m[wide]}")" "$(pct "${m[ours]}" "${m[wide]}")"
    table2+=("$(printf '%-7s %-21s %10.0f %7.0f%% %10.0f %7.0f%% %9.0f%% %9.0f%% %9.0f%%' "$length" "$kind" \
        "$(mbs "${m[fold]}")" "$(pct "${m[read]}" "${m[fold]}")" "$(mbs "${m[fold16]}")" \
        "$(pct "${m[read16]}" "${m[fold16]}")" "$(pct "${m[fold]}" "${m[word]}")" \
        "$(pct "${m[fold16]}" "${m[word16]}")" "$(pct "${m[ours]}" "${m[caseword]}")")")
done
printf 'read-only pass (Wine, no scan): %.0f MB/s, median of all %s passes\n' \
    "$(mbs "$(printf '%s\n' "${all_reads[@]}" | median)")" "${#all_reads[@]}"
echo
echo "Without Match case (\"of read\": against the read-only pass over the same files, in the same rounds);"
echo "Whole word against the same search without it: no case in UTF-8, in UTF-16, and with Match case in UTF-8"
printf '%-7s %-21s %10s %8s %10s %8s %10s %10s %10s\n' "needle" "kind" "UTF-8 MB/s" "of read" "UTF-16" "of read" \
    "word/8" "word/16" "word/case"
printf '%s\n' "${table2[@]}"

# Report for 65,535 selected entries of the generated tree.
report_list="$cache/report-files.txt"
find "$tree/" -type f -name 'file*' | awk 'NR <= 65535' | windows_list > "$report_list"
report_times=()
for _ in $(seq "$runs"); do
    out=$(wine "$windows/bench/actions_bench.exe" report "$(echo "$report_list" | windows_list)" </dev/null 2>/dev/null | tr -d '\r')
    report_times+=("${out%% *}")
done
report_seconds=$(printf '%s\n' "${report_times[@]}" | median)
echo
printf 'Report of %s selected entries: %.3f s (median of %s runs)\n' "${out##* }" "$report_seconds" "$runs"
# The Report's target: no longer than one bare walk of the whole tree.
bare="bare FindFirstFileA walk (Wine)"
printf '%-38s %10s %8s %12s\n' "against the walk" "seconds" "files" "x bare walk"
printf '%-38s %10.3f %8s %12.2f\n' "$bare" "$base" "${files[$bare]}" 1
printf '%-38s %10.3f %8s %12.2f\n' "Report of ${out##* } entries (Wine)" "$report_seconds" "${out##* }" \
    "$(echo "$report_seconds / $base" | bc -l)"

#!/usr/bin/env bash
# scripts/run.sh in a fresh state without a display: Sorvane starts on the
# example search, and the screenshot is taken once that search has ended
# with the project's C++ sources listed. A later run keeps the user's own
# settings.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
state=$(mktemp -d /tmp/sorvane-run-test.XXXXXX)
trap 'rm -rf "$state"' EXIT
settings="$state/prefix/drive_c/users/Public/Documents/Sorvane/Sorvane.ini"
fail() { echo "FAILED: $*" >&2; exit 1; }
run() { env -u DISPLAY -u WINEPREFIX SORVANE_RUN_STATE="$state" "$root/scripts/run.sh" 2>&1; }

out=$(run)
echo "$out"
# Wine reports dot folders as hidden, and the walk skips them.
sources=$(find "$root" -name '.*' -prune -o -type f -name '*.cpp' -print | wc -l)
[ "$sources" -gt 0 ] || fail "no C++ sources to find"
grep -qF "status \"$sources files found\", $sources entries listed" <<<"$out" ||
    fail "the screenshot was not taken after a search that listed the $sources sources"
[ -s "$state/sorvane.png" ] || fail "no screenshot"
grep -q 'Filter=\*\.cpp' "$settings" || fail "no example settings"

# The user's own settings from then on.
mkdir "$state/mine"
touch "$state/mine/a.txt" "$state/mine/b.txt"
printf '[CSorvaneDlg]\r\nDirectory=Z:%s\r\nFilter=*.txt\r\n' "$(echo "$state/mine" | tr / '\\')" >"$settings"
out=$(run)
echo "$out"
grep -qF 'status "2 files found", 2 entries listed' <<<"$out" || fail "the user's settings were not searched"
grep -q 'Filter=\*\.txt' "$settings" || fail "the user's settings were replaced"
echo "PASSED"

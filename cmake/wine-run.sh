#!/bin/sh
# Runs a Windows program under Wine, but only inside a prefix that the caller
# chose: without WINEPREFIX Wine would quietly create or reuse ~/.wine.
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-run.sh: WINEPREFIX is not set; run tests through scripts/test.sh" >&2
    exit 2
fi
exec wine "$@"

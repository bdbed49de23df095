#!/usr/bin/env bash
# Every translation is complete and current: lupdate run over the windows' sources leaves
# each .ts file as it is committed (no text missing, none stale), and lrelease finds every
# text of it translated.
# Usage: check_translations.sh LUPDATE LRELEASE "LUPDATE-OPTIONS" TS-FILE... -- SOURCE...
set -euo pipefail

lupdate=$1
lrelease=$2
read -r -a options <<<"$3"
shift 3
ts_files=()
while [ "$1" != -- ]; do
  ts_files+=("$1")
  shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${ts_files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" "${options[@]}" "$@" -ts "$copy"
  if ! diff -u "$ts" "$copy"; then
    echo "FAIL: $ts does not match the sources; build the target update_translations" >&2
    status=1
  fi
  report=$("$lrelease" "$copy" -qm "$work/out.qm")
  if ! grep -Eq '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" ||
    grep -q 'untranslated' <<<"$report"; then
    echo "$report" >&2
    echo "FAIL: $ts has texts without a finished translation" >&2
    status=1
  fi
done
exit "$status"

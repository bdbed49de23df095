#!/usr/bin/env bash
# End-to-end cases: the real Zarventa binary, with a Zarventa.ini beside it, on its own
# virtual X display, launching recorder scripts that log what they received.
# Usage: e2e.sh CASE ZARVENTA-BINARY X11-CLOSE-BINARY DRAG-SOURCE-BINARY
set -euo pipefail

case_name=$1
binary=$2
x11_close=$3
drag_source=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
source_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$source_pid" ] && kill "$source_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -s "$work/stderr" ] && { echo "--- Zarventa's standard error:" >&2; cat "$work/stderr" >&2; }
  if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "--- the virtual display $DISPLAY has died:" >&2
    cat "$work/xvfb.log" >&2
  fi
  [ -f "$E2E_LOG" ] && { echo "--- launch log:" >&2; cat "$E2E_LOG" >&2; }
  exit 1
}

# A display of our own, chosen by the server, so cases can run side by side. -noreset:
# by default the server resets when its last client leaves, and a client that connects
# during the reset (the program, right after our readiness probe) is refused.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '\n' <"$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || fail "the virtual display $DISPLAY does not answer"

mkdir -p "$work/app" "$work/tools/sub dir"
cp "$binary" "$work/app/Zarventa"
cp "$here/recorder.sh" "$work/tools/first"
cp "$here/recorder.sh" "$work/tools/sub dir/second"
cp "$here/recorder.sh" "$work/tools/other"
export E2E_LOG="$work/launch.log"
ini="$work/app/Zarventa.ini"

start_app() {
  "$work/app/Zarventa" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
}

# Waits until the start window is mapped and prints its id.
window_id() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^Zarventa$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Waits for the program to end within $1 seconds and checks that it exited with 0.
expect_exit_zero() {
  local limit=$1 code
  for _ in $(seq $((limit * 20))); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid" && code=0 || code=$?
      app_pid=""
      [ "$code" = 0 ] || { cat "$work/stderr" >&2; fail "exit code $code"; }
      return 0
    fi
    sleep 0.05
  done
  fail "the program did not end within ${limit}s"
}

# Waits until a second window captioned Zarventa, the configuration window, is mapped
# beside the start window $1, and prints its id.
config_window() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^Zarventa$' 2>/dev/null | grep -vx "$1" | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Waits until window $1 is no longer shown.
wait_closed() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Zarventa$' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.05
  done
  fail "window $1 did not close"
}

# A drag with the left button from window $1 at $2,$3 to window $4 at $5,$6, moved in
# steps as a hand moves; with a seventh argument "escape", Escape before the release. The pauses let the drag start before the pointer goes on and
# before the button is released: a drag is taken over by a grab of the pointer that
# raced with the input queued before it.
drag() {
  local from=$1 x1=$2 y1=$3 to=$4 x2=$5 y2=$6 i
  xdotool mousemove --window "$from" "$x1" "$y1" mousedown 1
  sleep 0.2
  for i in 1 2 3 4 5 6; do
    if [ "$from" = "$to" ]; then
      xdotool mousemove --window "$to" $((x1 + (x2 - x1) * i / 6)) $((y1 + (y2 - y1) * i / 6))
    else
      xdotool mousemove --window "$from" $((x1 + i * 4)) $((y1 + i * 4))
    fi
    sleep 0.1
  done
  xdotool mousemove --window "$to" "$x2" "$y2"
  sleep 0.2
  if [ "${7:-}" = escape ]; then
    xdotool key Escape
    sleep 0.2
  fi
  xdotool mouseup 1
}

log_field() { # line field (1-based), from the launch log
  sed -n "${1}p" "$E2E_LOG" | cut -d'|' -f"$2"
}

# Launched programs are detached: give the last one a moment to write its line.
wait_log_lines() {
  for _ in $(seq 100); do
    [ -f "$E2E_LOG" ] && [ "$(wc -l <"$E2E_LOG")" -ge "$1" ] && return 0
    sleep 0.05
  done
  fail "expected $1 launch(es) in the log"
}

two_group_ini() { # $1: Wait
  cat >"$ini" <<INI
[Config]
Grp_Count=1
StrtGrp=0
Intval=1000
Wait=$1
[GroupName]
0=Morning
1=Evening
[Group0]
Prg_Count=3
1="First","$work/tools/first","plain ""two words"" 'single q' back\\\\slash """"",0,00:00,00:00
2=
3="Second","$work/tools/sub dir/second","",0,00:00,00:00
[Group1]
Prg_Count=1
1="Other","$work/tools/other","evening",0,00:00,00:00
INI
  cp "$ini" "$ini.orig"
}

check_group0_log() {
  wait_log_lines 2
  [ "$(wc -l <"$E2E_LOG")" -eq 2 ] || fail "expected exactly two launches"
  [ "$(log_field 1 3)" = first ] || fail "first launch was $(log_field 1 3)"
  [ "$(log_field 1 2)" = "$work/tools" ] || fail "working folder of first: $(log_field 1 2)"
  [ "$(sed -n 1p "$E2E_LOG" | cut -d'|' -f4-)" = "plain|two words|single q|back\\slash|" ] ||
    fail "argv of first: $(sed -n 1p "$E2E_LOG" | cut -d'|' -f4-)"
  [ "$(log_field 2 3)" = second ] || fail "second launch was $(log_field 2 3)"
  [ "$(log_field 2 2)" = "$work/tools/sub dir" ] || fail "working folder of second"
  local gap_ms=$((($(log_field 2 1) - $(log_field 1 1)) / 1000000))
  [ "$gap_ms" -ge 700 ] || fail "the pause after the first launch was only ${gap_ms}ms"
}

case "$case_name" in
countdown)
  two_group_ini 1
  start_app
  window_id >/dev/null || fail "no start window"
  expect_exit_zero 15
  check_group0_log
  ;;
run_now)
  two_group_ini 0
  start_app
  wid=$(window_id) || fail "no start window"
  xdotool mousemove --window "$wid" 250 20 click 1
  expect_exit_zero 15
  check_group0_log
  ;;
keyboard_group)
  two_group_ini 0
  start_app
  wid=$(window_id) || fail "no start window"
  xdotool windowfocus --sync "$wid"
  # "Run Now" has the focus: Tab reaches the list, Down picks the next group, and
  # Enter presses the default button.
  xdotool key --window "$wid" Tab Down Return
  expect_exit_zero 15
  wait_log_lines 1
  [ "$(wc -l <"$E2E_LOG")" -eq 1 ] || fail "expected one launch"
  [ "$(log_field 1 3)" = other ] || fail "launched $(log_field 1 3) instead of the evening group"
  [ "$(log_field 1 4)" = evening ] || fail "argv of other"
  ;;
close_during_countdown)
  two_group_ini 3
  start_app
  wid=$(window_id) || fail "no start window"
  "$x11_close" "$wid"
  expect_exit_zero 10
  sleep 0.3
  [ ! -e "$E2E_LOG" ] || fail "something was launched"
  ;;
config_apply_cancel)
  two_group_ini 2
  start_app
  wid=$(window_id) || fail "no start window"
  # Pick the evening group, then open the configuration: the reload must bring the
  # selection back to the stored start group.
  xdotool windowfocus --sync "$wid"
  xdotool key --window "$wid" Tab Down
  xdotool mousemove --window "$wid" 250 52 click 1
  cfg=""
  for _ in $(seq 200); do
    cfg=$(xdotool search --onlyvisible --name '^Zarventa$' 2>/dev/null | grep -vx "$wid" | head -n1 || true)
    [ -n "$cfg" ] && break
    sleep 0.05
  done
  [ -n "$cfg" ] || fail "the configuration window did not open"
  sleep 0.5
  xdotool mousemove --window "$cfg" 437 260 click 1   # 適用
  sleep 0.5
  xdotool mousemove --window "$cfg" 349 260 click 1   # キャンセル
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Zarventa$' 2>/dev/null | grep -qx "$cfg" || break
    sleep 0.05
  done
  # The empty item is dropped and the items renumbered; the stale key 3 stays behind.
  expected="$work/expected.ini"
  SECOND=$(grep '^3=' "$ini.orig" | sed 's/^3=/2=/') awk '
    $0 == "Prg_Count=3" { print "Prg_Count=2"; next }
    $0 == "2=" { print ENVIRON["SECOND"]; next }
    { print }' "$ini.orig" >"$expected"
  cmp "$expected" "$ini" || { diff "$expected" "$ini" >&2 || true; fail "saved file differs"; }
  # No countdown any more: well past the old wait nothing has run.
  sleep 2.5
  [ ! -e "$E2E_LOG" ] || fail "the countdown ran after the configuration window"
  xdotool mousemove --window "$wid" 250 20 click 1
  expect_exit_zero 15
  check_group0_log
  ;;
config_edit_commands)
  two_group_ini 0
  start_app
  wid=$(window_id) || fail "no start window"
  xdotool mousemove --window "$wid" 250 52 click 1 # Config...
  cfg=$(config_window "$wid") || fail "the configuration window did not open"
  tree_top() { xdotool mousemove --window "$cfg" 60 32 click 1; } # the first group's row
  click_at() { xdotool mousemove --window "$cfg" "$1" "$2" click 1; }
  title() { click_at 240 34; xdotool key ctrl+a; xdotool type "$1"; }
  # Morning: open it and select its second item, move it up and rename it.
  tree_top
  xdotool key Right Down Down
  click_at 44 208 # 上へ
  title "Renamed"
  click_at 436 204 # 更新
  # Delete the item that is now second (First).
  tree_top
  xdotool key Down Down
  click_at 356 204 # 削除
  # Add a group after the default group: it becomes the default.
  tree_top
  title "Night"
  click_at 276 204 # 追加
  click_at 437 260 # 適用
  for _ in $(seq 100); do cmp -s "$ini" "$ini.orig" || break; sleep 0.05; done
  click_at 349 260 # キャンセル
  wait_closed "$cfg"
  expected="$work/expected.ini"
  cat >"$expected" <<INI
[Config]
Grp_Count=2
StrtGrp=2
Intval=1000
Wait=0
[GroupName]
0=Morning
1=Evening
2=Night
[Group0]
Prg_Count=1
1="Renamed","$work/tools/sub dir/second","",0,00:00,00:00
2=
3="Second","$work/tools/sub dir/second","",0,00:00,00:00
[Group1]
Prg_Count=1
1="Other","$work/tools/other","evening",0,00:00,00:00
[Group2]
Prg_Count=0
INI
  cmp "$expected" "$ini" || { diff "$expected" "$ini" >&2 || true; fail "saved file differs"; }
  "$x11_close" "$wid"
  expect_exit_zero 10
  [ ! -e "$E2E_LOG" ] || fail "something was launched"
  ;;
config_drag_drop)
  two_group_ini 0
  mkdir -p "$work/docs"
  echo notes >"$work/docs/notes.txt"
  start_app
  wid=$(window_id) || fail "no start window"
  xdotool mousemove --window "$wid" 250 52 click 1 # Config...
  cfg=$(config_window "$wid") || fail "the configuration window did not open"
  # Open both groups: Morning, First, Second, Evening, Other, 18 pixels a row.
  xdotool mousemove --window "$cfg" 60 34 click 1
  # With a group (Evening) selected, pressing on First and moving starts no drag.
  xdotool key Right Down Down Down Right
  drag "$cfg" 85 52 "$cfg" 85 106
  # Select Second with the keys (a click right before the press would make a double
  # click) and drag it onto Other, in the other group.
  xdotool mousemove --window "$cfg" 60 34 click 1
  xdotool key Down Down
  # Released over the title field, or cancelled with Escape, the drag changes nothing;
  # then onto Other.
  drag "$cfg" 85 70 "$cfg" 240 34
  drag "$cfg" 85 70 "$cfg" 85 88 escape
  drag "$cfg" 85 70 "$cfg" 85 106
  # A file dragged from another program onto the title field: it goes to the end of
  # the selected item's group.
  "$drag_source" "$work/docs/notes.txt" >"$work/source.log" 2>&1 &
  source_pid=$!
  src=""
  for _ in $(seq 200); do
    src=$(xdotool search --onlyvisible --name '^drag-source$' 2>/dev/null | head -n1 || true)
    [ -n "$src" ] && break
    sleep 0.05
  done
  [ -n "$src" ] || fail "the drag source did not show"
  drag "$src" 40 40 "$cfg" 240 34
  xdotool mousemove --window "$cfg" 437 260 click 1 # 適用
  for _ in $(seq 100); do cmp -s "$ini" "$ini.orig" || break; sleep 0.05; done
  xdotool mousemove --window "$cfg" 349 260 click 1 # キャンセル
  wait_closed "$cfg"
  expected="$work/expected.ini"
  cat >"$expected" <<INI
[Config]
Grp_Count=1
StrtGrp=0
Intval=1000
Wait=0
[GroupName]
0=Morning
1=Evening
[Group0]
Prg_Count=1
1="First","$work/tools/first","plain ""two words"" 'single q' back\\\\slash """"",0,00:00,00:00
2=
3="Second","$work/tools/sub dir/second","",0,00:00,00:00
[Group1]
Prg_Count=3
1="Second","$work/tools/sub dir/second","",0,00:00,00:00
2="Other","$work/tools/other","evening",0,00:00,00:00
3="notes","$work/docs/notes.txt","",0,00:00,00:00
INI
  cmp "$expected" "$ini" || { diff "$expected" "$ini" >&2 || true; fail "saved file differs"; }
  "$x11_close" "$wid"
  expect_exit_zero 10
  ;;
no_file)
  start_app
  wid=$(window_id) || fail "no start window"
  sleep 1.5
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended without being asked"
  xdotool mousemove --window "$wid" 250 20 click 1
  expect_exit_zero 10
  [ ! -e "$E2E_LOG" ] || fail "something was launched"
  [ ! -e "$ini" ] || fail "a configuration file was created"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "PASS ($case_name)"

#!/usr/bin/env bash
# End-to-end cases: the real Zarventa binary, with a Zarventa.ini beside it, on its own
# virtual X display, launching recorder scripts that log what they received.
# Usage: e2e.sh CASE ZARVENTA-BINARY X11-CLOSE-BINARY BUILD-FOLDER DRAG-SOURCE-BINARY
set -euo pipefail

case_name=$1
binary=$2
x11_close=$3
build_folder=${4:-}
drag_source=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
source_pid=""
bus_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  [ -n "$source_pid" ] && kill "$source_pid" 2>/dev/null || true
  xvfb_stop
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

xvfb_start "$work/xvfb.log" || fail "no virtual display"
unset QT_QPA_PLATFORM

mkdir -p "$work/app" "$work/tools/sub dir"
cp "$binary" "$work/app/Zarventa"
cp "$here/recorder.sh" "$work/tools/first"
cp "$here/recorder.sh" "$work/tools/sub dir/second"
cp "$here/recorder.sh" "$work/tools/other"
export E2E_LOG="$work/launch.log"
ini="$work/app/Zarventa.ini"
# Each case has its own user folders, so that nothing of the machine's user is read or
# changed and the one-instance lock is ours alone.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
unset XDG_STATE_HOME
# No case reaches the machine's session bus; a case that needs one starts its own.
unset DBUS_SESSION_BUS_ADDRESS
launch_log="$work/home/.local/state/zarventa/launch.log"
# No administrator's settings or login entry of the machine takes part either.
export XDG_CONFIG_DIRS="$work/xdg"
# The interface as it is written (Japanese), whatever the machine's language; a case of
# another language sets LANGUAGE for its start.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

start_app() { # [options...]
  "$work/app/Zarventa" "$@" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
}

# Runs the program to its end without a display; its exit code in $rc.
run_headless() {
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$work/app/Zarventa" "$@" >"$work/stdout" 2>"$work/stderr" ||
    rc=$?
}

# Nothing can be waited for here: give a launch that should not come time to show.
expect_no_launch() {
  sleep 0.3
  [ ! -e "$E2E_LOG" ] || fail "something was launched"
}

# The ids of the shown windows captioned Zarventa, other than $1 if given.
shown_windows() {
  xdotool search --onlyvisible --name '^Zarventa$' 2>/dev/null | grep -vx "${1:-none}" || true
}

# Prints the first shown window other than $1 and succeeds, or fails when there is none.
# (xdotool search --sync cannot leave a window out.)
first_shown() {
  local id
  id=$(shown_windows "${1:-}" | head -n1)
  [ -n "$id" ] && echo "$id"
}

# Succeeds once window $1 is no longer shown.
window_gone() { ! shown_windows | grep -qx "$1"; }

app_running() { kill -0 "$app_pid" 2>/dev/null; }
app_ended() { ! app_running; }

# Waits until the start window is mapped and prints its id; fails early if the program ends.
window_id() {
  local id
  id=$(wait_for 10 eval 'first_shown || app_ended') && [ -n "$id" ] && echo "$id"
}

# Waits for the program to end within $1 seconds and checks that it exited with 0.
expect_exit_zero() {
  local code
  wait_for "$1" app_ended || fail "the program did not end within ${1}s"
  wait "$app_pid" && code=0 || code=$?
  app_pid=""
  [ "$code" = 0 ] || { cat "$work/stderr" >&2; fail "exit code $code"; }
}

# Waits until a second window captioned Zarventa, the configuration window, is mapped
# beside the start window $1, and prints its id.
config_window() { wait_for 10 first_shown "$1"; }

# Waits until window $1 is no longer shown.
wait_closed() {
  wait_for 5 window_gone "$1" || fail "window $1 did not close"
}

# Waits until the file $ini differs from what the case wrote: a save has landed.
ini_changed() { ! cmp -s "$ini" "$ini.orig"; }
wait_saved() { wait_for 5 ini_changed || fail "nothing was saved"; }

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

# A session bus of the case's own, on which the program finds the accessibility bus (started
# on demand) and offers its windows to a screen reader.
accessibility_bus() {
  session_bus
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

session_bus() {
  local out
  out=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) ||
    fail "no session bus"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
  bus_pid=$(sed -n 2p <<<"$out")
  export DBUS_SESSION_BUS_ADDRESS
}

log_field() { # line field (1-based), from the launch log
  sed -n "${1}p" "$E2E_LOG" | cut -d'|' -f"$2"
}

log_has_lines() { [ -f "$E2E_LOG" ] && [ "$(wc -l <"$E2E_LOG")" -ge "$1" ]; }

# Launched programs are detached: give the last one a moment to write its line.
wait_log_lines() {
  wait_for 5 log_has_lines "$1" || fail "expected $1 launch(es) in the log"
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

# Morning: the recorder "first", then an item whose file does not exist.
one_missing_ini() {
  cat >"$ini" <<INI
[Config]
Grp_Count=1
StrtGrp=0
Intval=0
Wait=0
[GroupName]
0=Morning
1=Evening
[Group0]
Prg_Count=2
1="First","$work/tools/first","",0,00:00,00:00
2="Missing & gone","$work/tools/missing","",0,00:00,00:00
[Group1]
Prg_Count=1
1="Other","$work/tools/other","evening",0,00:00,00:00
INI
}

# One group whose only item waits up to $1 seconds for the network.
network_wait_ini() {
  cat >"$ini" <<INI
[Config]
Grp_Count=0
StrtGrp=0
Intval=0
Wait=0
[GroupName]
0=Morning
[Group0]
Prg_Count=1
1="Mail","$work/tools/first","",0,00:00,00:00
1.NetworkWait=$1
INI
}

# Runs the program with --run-now in a network namespace of its own, which has no route
# until, with "route" as $1, a veth link and a default route come once the program has
# looked and found no network (the time in $work/route_at): it has asked the system bus,
# whose socket here is a gate that notes the question and hangs up, and its main thread
# then sits in its pause's event loop. The display is reached by its socket file: an
# abstract socket belongs to the network namespace it was made in. No real system bus: a
# NetworkManager of the machine would speak for the machine's network, not for this
# namespace.
run_offline() {
  unshare --net true 2>/dev/null || {
    echo "SKIP ($case_name): no network namespace may be made here (needs root)"
    exit 77
  }
  [ -S "/tmp/.X11-unix/X${DISPLAY#:}" ] || fail "no socket file for the display $DISPLAY"
  python3 -c 'import socket,sys
s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); open(sys.argv[3],"w").close()
while True:
    c=s.accept()[0]; open(sys.argv[2],"w").close(); c.close()' \
    "$work/system-bus" "$work/looked" "$work/gate.ready" &
  bus_pid=$!
  wait_for 10 test -e "$work/gate.ready" || fail "no system bus gate"
  # shellcheck disable=SC2016 # the inner shell expands its own arguments
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system-bus" unshare --net bash -c '
    ip link set lo up
    if [ "$1" = route ]; then
      program=$$
      (for _ in $(seq 3000); do [ -e "$4" ] && break; sleep 0.01; done
        for _ in $(seq 3000); do
          case "$(cat "/proc/$program/wchan" 2>/dev/null)" in *poll*) break ;; esac
          sleep 0.01
        done
        ip link add v0 type veth peer name v1 && ip addr add 10.9.0.1/24 dev v0 &&
        ip link set v0 up && ip link set v1 up && ip route add default via 10.9.0.2 &&
        date +%s%N >"$2") &
    fi
    exec "$3" --run-now' route-step "$1" "$work/route_at" "$work/app/Zarventa" "$work/looked" \
    >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
}

notice_shown() { [ "$(dunstctl count displayed 2>/dev/null)" -ge 1 ] 2>/dev/null; }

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
keyboard_config)
  two_group_ini 0
  start_app
  wid=$(window_id) || fail "no start window"
  xdotool windowfocus --sync "$wid"
  # Tab twice reaches "Config...": Enter opens the configuration window and runs nothing.
  xdotool key --window "$wid" Tab Tab Return
  cfg=$(config_window "$wid") || fail "Enter on Config... did not open the configuration window"
  [ ! -e "$E2E_LOG" ] || fail "Enter on Config... launched the group"
  # The tree has the focus; going back twice reaches キャンセル, which Enter presses.
  # Typed into the focused window: the window is gone before the key is released.
  xdotool windowfocus --sync "$cfg"
  xdotool key shift+Tab shift+Tab Return
  wait_for 5 window_gone "$cfg" || fail "Enter on キャンセル did not close the configuration window"
  cmp -s "$ini.orig" "$ini" || fail "cancel changed the file"
  xdotool mousemove --window "$wid" 250 20 click 1
  expect_exit_zero 15
  check_group0_log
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
  cfg=$(config_window "$wid") || fail "the configuration window did not open"
  xdotool mousemove --window "$cfg" 437 260 click 1   # 適用
  wait_saved
  xdotool mousemove --window "$cfg" 349 260 click 1   # キャンセル
  wait_closed "$cfg"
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
  wait_saved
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
  # A second apply after one more change: only that change reaches the file.
  cp "$ini" "$ini.orig"
  tree_top
  title "Dawn"
  click_at 436 204 # 更新
  click_at 437 260 # 適用
  wait_saved
  sed -i 's/^0=Morning$/0=Dawn/' "$expected"
  cmp "$expected" "$ini" || { diff "$expected" "$ini" >&2 || true; fail "second save differs"; }
  click_at 349 260 # キャンセル
  wait_closed "$cfg"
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
  src=$(timeout 10 xdotool search --sync --onlyvisible --name '^drag-source$' 2>/dev/null |
    head -n1 || true)
  [ -n "$src" ] || fail "the drag source did not show"
  drag "$src" 40 40 "$cfg" 240 34
  xdotool mousemove --window "$cfg" 437 260 click 1 # 適用
  wait_saved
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
cli_help_version)
  run_headless --help
  [ "$rc" = 0 ] || fail "--help exit code $rc"
  head -n1 "$work/stdout" | grep -q '^Usage: Zarventa ' || fail "--help: $(head -n1 "$work/stdout")"
  grep -q -- '--dry-run' "$work/stdout" || fail "--help lists no --dry-run"
  run_headless --version
  [ "$rc" = 0 ] && [ "$(cat "$work/stdout")" = "Zarventa 1.0.0" ] || fail "--version: $rc $(cat "$work/stdout")"
  for bad in --frobnicate "-platform offscreen" "-style=fusion" "--autostart maybe"; do
    # shellcheck disable=SC2086 # the words of $bad are separate arguments
    run_headless $bad
    [ "$rc" = 2 ] || fail "$bad: exit code $rc"
    word=${bad%% *}
    word=${word%%=*}
    word=${word##*-}
    [ "$bad" = "--autostart maybe" ] && word=maybe
    grep -q "$word" "$work/stderr" || fail "$bad: the message does not name it"
    grep -q '^Usage: Zarventa ' "$work/stderr" || fail "$bad: no usage on standard error"
    [ ! -s "$work/stdout" ] || fail "$bad: wrote to standard output"
  done
  ;;
dry_run)
  two_group_ini 1
  sed -i 's/^Grp_Count=1$/Grp_Count=2/' "$ini"
  printf '[Desktop Entry]\nType=Application\nName=E\nExec=%s --from-entry %%f\nPath=%s\n' \
    "$work/tools/other" "$work/home" >"$work/tools/e.desktop"
  cat >>"$ini" <<INI
[Group2]
Prg_Count=5
1="Band","$work/tools/first","",1,,
2="Missing","$work/tools/nothing here","",0,00:00,00:00
3="Entry","$work/tools/e.desktop","'a b'",0,00:00,00:00
4="Tab","$work/tools/first","x\\\\y",0,00:00,00:00
5=
INI
  cd "$work/home"
  run_headless --dry-run
  [ "$rc" = 0 ] || fail "exit code $rc"
  printf '1\tlaunch\t\t%s\t%s\tplain\ttwo words\tsingle q\tback\\\\slash\t\n2\tskip\tnothing to open\n3\tlaunch\t\t%s\t%s\n' \
    "$work/tools" "$work/tools/first" "$work/tools/sub dir" "$work/tools/sub dir/second" >"$work/expected"
  cmp "$work/expected" "$work/stdout" || { diff "$work/expected" "$work/stdout" >&2 || true; fail "group 0"; }
  run_headless --dry-run --group 2 --config "$ini"
  printf '1\tskip\toutside its time band\n2\tskip\tno such file or folder, and no such program on PATH\t%s\n3\tlaunch\t\t%s\t%s\t--from-entry\ta b\n4\tlaunch\t\t%s\t%s\tx\\\\y\n5\tskip\tnothing to open\n' \
    "$work/tools/nothing here" "$work/home" "$work/tools/other" "$work/tools" "$work/tools/first" >"$work/expected"
  cmp "$work/expected" "$work/stdout" || { diff "$work/expected" "$work/stdout" >&2 || true; fail "group 2"; }
  run_headless --dry-run --group Nowhere
  [ "$rc" = 2 ] && grep -q Nowhere "$work/stderr" || fail "an unknown group: exit code $rc"
  expect_no_launch
  ;;
network_wait)
  # Offline at the start: the item is launched once the route has come, and the log says
  # how long it waited.
  network_wait_ini 5
  run_offline route
  expect_exit_zero 20
  [ -s "$work/route_at" ] && [ -s "$E2E_LOG" ] || fail "no route or no launch: $(cat "$E2E_LOG" 2>/dev/null)"
  [ -e "$work/looked" ] || fail "the route came without the program having looked"
  [ "$(cut -d'|' -f1 "$E2E_LOG")" -gt "$(cat "$work/route_at")" ] ||
    fail "launched before the route came: $(cat "$E2E_LOG") route at $(cat "$work/route_at")"
  grep -qP '\tMail\t.*\tstarted pid \d+, after waiting \d+\.\d\d s for the network$' "$launch_log" ||
    fail "log: $(cat "$launch_log")"
  ;;
network_wait_runs_out)
  # No route ever: the item is launched when its wait runs out, and the log says so.
  network_wait_ini 1
  run_offline none
  expect_exit_zero 20
  [ "$(wc -l <"$E2E_LOG")" = 1 ] || fail "launches: $(cat "$E2E_LOG" 2>/dev/null)"
  grep -qP '\tMail\t.*\tstarted pid \d+, launched anyway: still offline after waiting 1\.00 s$' \
    "$launch_log" || fail "log: $(cat "$launch_log")"
  ;;
option_run_now)
  # No countdown at all (Wait 0): only --run-now can make it run and end by itself.
  two_group_ini 0
  start_app --run-now
  expect_exit_zero 15
  check_group0_log
  ;;
group_name)
  two_group_ini 0
  start_app --group Evening
  wid=$(window_id) || fail "no start window"
  xdotool mousemove --window "$wid" 250 20 click 1
  expect_exit_zero 15
  wait_log_lines 1
  [ "$(wc -l <"$E2E_LOG")" -eq 1 ] && [ "$(log_field 1 3)" = other ] ||
    fail "--group Evening did not run the evening group"
  cmp "$ini.orig" "$ini" || fail "--group changed the file"
  ;;
autostart)
  two_group_ini 0
  entry="$XDG_CONFIG_HOME/autostart/org.zarventa.Zarventa.desktop"
  run_headless --autostart
  [ "$rc" = 0 ] && [ "$(cat "$work/stdout")" = off ] || fail "state before: $rc $(cat "$work/stdout")"
  run_headless --config "$ini" --autostart on
  [ "$rc" = 0 ] || fail "--autostart on: exit code $rc"
  [ -f "$entry" ] || fail "no entry written"
  desktop-file-validate "$entry" || fail "the entry is not valid"
  grep -qxF "Exec=$work/app/Zarventa --config $ini" "$entry" || fail "Exec: $(grep ^Exec "$entry")"
  grep -qxF "TryExec=$work/app/Zarventa" "$entry" || fail "TryExec: $(grep ^TryExec "$entry")"
  run_headless --autostart
  [ "$(cat "$work/stdout")" = on ] || fail "state after on: $(cat "$work/stdout")"
  run_headless --autostart off
  [ "$rc" = 0 ] && [ ! -e "$entry" ] || fail "--autostart off left the entry"
  run_headless --autostart
  [ "$(cat "$work/stdout")" = off ] || fail "state after off: $(cat "$work/stdout")"
  # A system entry is hidden by the user's, not removed.
  mkdir -p "$work/xdg/autostart"
  printf '[Desktop Entry]\nType=Application\nName=Zarventa\nExec=Zarventa\n' \
      >"$work/xdg/autostart/org.zarventa.Zarventa.desktop"
  run_headless --autostart
  [ "$(cat "$work/stdout")" = on ] || fail "a system entry counts as on"
  run_headless --autostart off
  run_headless --autostart
  [ "$(cat "$work/stdout")" = off ] && grep -qx 'Hidden=true' "$entry" ||
    fail "off did not hide the system entry"
  desktop-file-validate "$entry" || fail "the hiding entry is not valid"
  ;;
config_login)
  # The configuration window's "start at login" box, applied with 適用 and OK like the other
  # settings; キャンセル leaves the entry alone.
  two_group_ini 0
  entry="$XDG_CONFIG_HOME/autostart/org.zarventa.Zarventa.desktop"
  start_app
  wid=$(window_id) || fail "no start window"
  open_config() {
    xdotool mousemove --window "$wid" 250 52 click 1 # Config...
    cfg=$(config_window "$wid") || fail "the configuration window did not open"
  }
  login_box() { xdotool mousemove --window "$cfg" 236 289 click 1; }
  open_config
  login_box
  xdotool mousemove --window "$cfg" 437 260 click 1 # 適用
  wait_for 5 test -f "$entry" || fail "適用 wrote no login entry"
  desktop-file-validate "$entry" || fail "the entry is not valid"
  grep -qxF "TryExec=$work/app/Zarventa" "$entry" || fail "TryExec: $(grep ^TryExec "$entry")"
  grep -qxF "Exec=$work/app/Zarventa" "$entry" || fail "Exec: $(grep ^Exec "$entry")"
  login_box
  xdotool mousemove --window "$cfg" 261 260 click 1 # OK
  wait_closed "$cfg"
  [ ! -e "$entry" ] || fail "OK left the login entry"
  open_config
  login_box
  xdotool mousemove --window "$cfg" 349 260 click 1 # キャンセル
  wait_closed "$cfg"
  [ ! -e "$entry" ] || fail "キャンセル wrote the login entry"
  # Over a system entry the box shows ticked, and unticking hides that entry.
  mkdir -p "$work/xdg/autostart"
  printf '[Desktop Entry]\nType=Application\nName=Zarventa\nExec=Zarventa\n' \
    >"$work/xdg/autostart/org.zarventa.Zarventa.desktop"
  open_config
  login_box
  xdotool mousemove --window "$cfg" 261 260 click 1 # OK
  wait_closed "$cfg"
  grep -qx 'Hidden=true' "$entry" || fail "OK did not hide the system entry"
  desktop-file-validate "$entry" || fail "the hiding entry is not valid"
  run_headless --autostart
  [ "$(cat "$work/stdout")" = off ] || fail "after unticking: $(cat "$work/stdout")"
  "$x11_close" "$wid"
  expect_exit_zero 10
  expect_no_launch
  ;;
admin_defaults)
  # No file of the user's own: the first of the administrator's folders holding
  # zarventa/Zarventa.ini gives the settings, and the first save writes the user's copy.
  # The program runs as an unprivileged user, so the system file is really not writable.
  two_group_ini 0
  site="$work/site/zarventa/Zarventa.ini"
  mkdir -p "$work/site/zarventa" "$work/xdg"
  { echo "; handed out by the site"; cat "$ini"; } >"$site"
  rm "$ini"
  cp "$site" "$work/site.orig"
  export XDG_CONFIG_DIRS="relative/ignored:$work/xdg:$work/site"
  as_user=()
  if [ "$(id -u)" = 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    mkdir -p "$work/nobody/run"
    chmod 700 "$work/nobody/run"
    chown -R 65534:65534 "$work/nobody"
    chmod 755 "$work" "$work/app"
    export HOME="$work/nobody" XDG_CONFIG_HOME="$work/nobody/.config" XDG_RUNTIME_DIR="$work/nobody/run"
  fi
  chmod a-w "$site" "$work/site/zarventa"
  user_copy="$XDG_CONFIG_HOME/zarventa/Zarventa.ini"
  rc=0
  env -u DISPLAY "${as_user[@]}" "$work/app/Zarventa" --dry-run >"$work/stdout" 2>"$work/stderr" || rc=$?
  [ "$rc" = 0 ] && [ "$(wc -l <"$work/stdout")" = 3 ] || fail "--dry-run on the defaults: $rc"
  grep -qxF "Zarventa: settings from $site" "$work/stderr" || fail "--dry-run said: $(cat "$work/stderr")"
  "${as_user[@]}" "$work/app/Zarventa" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
  wid=$(window_id) || fail "no start window"
  xdotool mousemove --window "$wid" 250 52 click 1 # Config...
  cfg=$(config_window "$wid") || fail "the configuration window did not open"
  xdotool mousemove --window "$cfg" 437 260 click 1 # 適用
  wait_for 5 test -f "$user_copy" || fail "適用 wrote no copy of the user's own"
  cmp -s "$work/site.orig" "$site" || fail "the system file changed"
  [ "$(head -n1 "$user_copy")" = "; handed out by the site" ] || fail "the copy lost the site's lines"
  grep -qx '0=Morning' "$user_copy" && grep -qx '1=Evening' "$user_copy" ||
    fail "the copy lost the site's groups"
  [ "$(stat -c %u "$user_copy")" = "$(stat -c %u "$XDG_CONFIG_HOME")" ] || fail "the copy is not the user's"
  xdotool mousemove --window "$cfg" 349 260 click 1 # キャンセル
  wait_closed "$cfg"
  "$x11_close" "$wid"
  expect_exit_zero 10
  env -u DISPLAY "${as_user[@]}" "$work/app/Zarventa" --dry-run >"$work/stdout" 2>"$work/stderr" || fail "--dry-run after the save"
  grep -qxF "Zarventa: settings from $user_copy" "$work/stderr" || fail "--dry-run then said: $(cat "$work/stderr")"
  expect_no_launch
  ;;
no_display)
  # Without a display no window can be made: one plain line and exit code 1 for every start
  # that needs one, never an abort with a core dump (134). Nothing is run.
  two_group_ini 0
  for args in "" "--run-now" "--run-now --group Evening"; do
    # shellcheck disable=SC2086 # the words of $args are separate arguments
    run_headless $args
    [ "$rc" = 1 ] || fail "'$args' without a display: exit code $rc"
    [ "$(cat "$work/stderr")" = "Zarventa: no display is available (DISPLAY and WAYLAND_DISPLAY are not set)" ] ||
      fail "'$args' without a display said: $(cat "$work/stderr")"
  done
  # A display that is named but cannot be opened ends the same way, after Qt's own words.
  rc=0
  DISPLAY=:4093 "$work/app/Zarventa" --run-now >"$work/stdout" 2>"$work/stderr" || rc=$?
  [ "$rc" = 1 ] || fail "an unreachable display: exit code $rc"
  [ "$(tail -n1 "$work/stderr")" = "Zarventa: no display is available (the display cannot be opened)" ] ||
    fail "an unreachable display said: $(tail -n1 "$work/stderr")"
  # What needs no window still works without a display.
  run_headless --dry-run
  [ "$rc" = 0 ] && [ "$(wc -l <"$work/stdout")" = 3 ] || fail "--dry-run without a display: $rc"
  run_headless --autostart
  [ "$rc" = 0 ] && [ "$(cat "$work/stdout")" = off ] || fail "--autostart without a display: $rc"
  expect_no_launch
  ;;
notice)
  # A start run with an item that cannot be opened says so on the desktop, through a
  # notification service on a session bus of the case's own, and keeps it in its log.
  command -v dunst >/dev/null || fail "dunst is not installed (scripts/setup --test)"
  one_missing_ini
  session_bus
  dunst >"$work/dunst.log" 2>&1 &
  source_pid=$!
  wait_for 10 dunstctl is-paused >/dev/null || fail "the notification service did not start"
  start_app --run-now
  wait_for 15 notice_shown || fail "no notification: $(cat "$work/dunst.log")"
  [ -z "${ZARVENTA_SCREENS:-}" ] || import -window root "$ZARVENTA_SCREENS/notice.png"
  # While the notice waits for the user, another start is not refused.
  rm -f "$E2E_LOG"
  "$work/app/Zarventa" --run-now --group Evening >"$work/stdout2" 2>"$work/stderr2" ||
    fail "a second start failed: $(cat "$work/stderr2")"
  wait_log_lines 1
  [ "$(log_field 1 3)" = other ] || fail "the second start ran $(log_field 1 3)"
  app_running || fail "the first start did not wait for its notice"
  dunstctl close-all
  expect_exit_zero 10
  history=$(dunstctl history)
  grep -qF '"2 件中 1 件のアイテムを開けませんでした"' <<<"$history" || fail "history: $history"
  grep -qF "Missing &amp; gone: " <<<"$history" || fail "the failed title is not in: $history"
  grep -qF '"Zarventa"' <<<"$history" || fail "no application name in: $history"
  grep -qP '\tstart\tMorning\tMissing & gone\t.*\tfailed: no such file' "$launch_log" ||
    fail "log: $(cat "$launch_log")"
  grep -qP '\tstart\tMorning\tFirst\t.*\tstarted pid [0-9]+$' "$launch_log" ||
    fail "log: $(cat "$launch_log")"
  [ "$(grep -c 'cannot open' "$work/stderr")" = 1 ] || fail "stderr: $(cat "$work/stderr")"
  ;;
notice_open_log)
  # The notice's action opens the launch log with the default application for text.
  command -v dunst >/dev/null || fail "dunst is not installed (scripts/setup --test)"
  one_missing_ini
  cp "$here/recorder.sh" "$work/tools/viewer"
  mkdir -p "$HOME/.local/share/applications"
  printf '[Desktop Entry]\nType=Application\nName=Viewer\nExec=%s %%f\nMimeType=text/plain;\n' \
    "$work/tools/viewer" >"$HOME/.local/share/applications/zv-viewer.desktop"
  mkdir -p "$XDG_CONFIG_HOME"
  printf '[Default Applications]\ntext/plain=zv-viewer.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
  session_bus
  dunst >"$work/dunst.log" 2>&1 &
  source_pid=$!
  wait_for 10 dunstctl is-paused >/dev/null || fail "the notification service did not start"
  start_app --run-now
  wait_for 15 notice_shown || fail "no notification: $(cat "$work/dunst.log")"
  rm -f "$E2E_LOG"
  dunstctl action 0
  expect_exit_zero 10
  wait_log_lines 1
  [ "$(log_field 1 3)" = viewer ] && [ "$(log_field 1 4)" = "$launch_log" ] ||
    fail "the action opened: $(cat "$E2E_LOG")"
  ;;
notice_no_bus)
  # Without any session bus there is no notice and no waiting for one; the log and standard
  # error still have the failure. A dry run writes no log.
  one_missing_ini
  run_headless --dry-run
  [ "$rc" = 0 ] && [ ! -e "$launch_log" ] || fail "a dry run: $rc, $(ls -R "$work/home")"
  start_app --run-now
  expect_exit_zero 15
  grep -qP '\tMissing & gone\t.*\tfailed: ' "$launch_log" || fail "log: $(cat "$launch_log")"
  grep -qF "cannot open \"$work/tools/missing\"" "$work/stderr" || fail "stderr: $(cat "$work/stderr")"
  # A bus that takes the connection and never says a word: the notice gives up, the
  # program ends (it once waited for minutes).
  python3 -c 'import socket,sys,time
s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); open(sys.argv[2],"w").close()
held=[]
while True: held.append(s.accept()[0])' "$work/mute.sock" "$work/mute.ready" &
  mute_pid=$!
  wait_for 10 test -e "$work/mute.ready" || fail "no mute bus"
  # The toolkit's accessibility bridge would ask the same bus when the window is made, and
  # wait for it without a bound of ours; it is given a bus of its own that is not there.
  AT_SPI_BUS_ADDRESS="unix:path=$work/no-a11y.sock" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/mute.sock" start_app --run-now
  expect_exit_zero 20
  kill "$mute_pid"
  ;;
groups_cut)
  # Groups past the last one read are said once a start, with or without --group.
  two_group_ini 0
  sed -i 's/^Grp_Count=1$/Grp_Count=70000/' "$ini"
  printf '[Group70000]\n' >>"$ini"
  for args in "--run-now" "--run-now --group Morning"; do
    rm -f "$E2E_LOG"
    # shellcheck disable=SC2086 # the words of $args are separate arguments
    start_app $args
    expect_exit_zero 25
    check_group0_log
    [ "$(grep -c 'groups after group 65535 are ignored$' "$work/stderr")" = 1 ] ||
      fail "'$args' said: $(cat "$work/stderr")"
  done
  ;;
second_instance)
  two_group_ini 0
  start_app
  first_pid=$app_pid
  window_id >/dev/null || fail "no start window"
  rc=0
  "$work/app/Zarventa" --run-now >"$work/stdout2" 2>"$work/stderr2" || rc=$?
  [ "$rc" = 0 ] || fail "the second start: exit code $rc"
  grep -qx 'Zarventa is already running' "$work/stderr2" || fail "the second said: $(cat "$work/stderr2")"
  kill -0 "$first_pid" 2>/dev/null || fail "the first one ended"
  expect_no_launch
  # The first one still runs its group, once.
  wid=$(window_id) || fail "the first one's window is gone"
  xdotool mousemove --window "$wid" 250 20 click 1
  expect_exit_zero 15
  check_group0_log
  # A lock left by a start that was killed does not stop the next one.
  rm -f "$E2E_LOG"
  start_app
  window_id >/dev/null || fail "no start window"
  kill -9 "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  ls "$XDG_RUNTIME_DIR"/zarventa-*.lock >/dev/null 2>&1 || fail "no lock file in the runtime folder"
  start_app --run-now
  expect_exit_zero 15
  check_group0_log
  ;;
deleted_executable)
  # A package upgrade deletes the running executable; its portable settings stay found.
  two_group_ini 0
  cd "$work/home"
  start_app
  wid=$(window_id) || fail "no start window"
  rm "$work/app/Zarventa"
  xdotool mousemove --window "$wid" 250 20 click 1
  expect_exit_zero 15
  check_group0_log
  ;;
language_save)
  # The same edits save the same bytes whatever the interface's language.
  for language in ja en; do
    two_group_ini 0
    LANGUAGE=$language start_app
    wid=$(window_id) || fail "no start window ($language)"
    xdotool mousemove --window "$wid" 250 52 click 1 # Config...
    cfg=$(config_window "$wid") || fail "the configuration window did not open ($language)"
    xdotool mousemove --window "$cfg" 276 204 click 1 # 追加: a group named as the first
    xdotool mousemove --window "$cfg" 172 266 click 1 # the wait
    xdotool key ctrl+a
    xdotool type 42
    xdotool mousemove --window "$cfg" 261 260 click 1 # OK
    wait_closed "$cfg"
    wait_saved
    cp "$ini" "$work/saved.$language"
    "$x11_close" "$wid"
    expect_exit_zero 10
  done
  grep -q '^Wait=42' "$work/saved.en" || fail "the edits were not saved"
  cmp "$work/saved.ja" "$work/saved.en" || fail "English saved other bytes than Japanese"
  ;;
accessibility_en | accessibility_ja)
  # Both windows as a screen reader finds them, in the case's language: English chosen by
  # LANGUAGE, Japanese by a Japanese LANG.
  language=${case_name#accessibility_}
  accessibility_bus
  two_group_ini 0
  if [ "$language" = en ]; then
    LANGUAGE=en start_app
  else
    LANG=ja_JP.UTF-8 start_app
  fi
  wid=$(window_id) || fail "no start window"
  xdotool mousemove --window "$wid" 250 52 click 1 # Config...
  cfg=$(config_window "$wid") || fail "the configuration window did not open"
  /usr/bin/python3 "$here/a11y_walk.py" "$language" 2>>"$work/stderr" ||
    fail "a screen reader finds other names or roles"
  xdotool mousemove --window "$cfg" 349 260 click 1 # キャンセル
  wait_closed "$cfg"
  "$x11_close" "$wid"
  expect_exit_zero 10
  ;;
installed)
  [ -n "$build_folder" ] || fail "no build folder given"
  prefix="$work/prefix"
  cmake --install "$build_folder" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
  share="$prefix/share"
  for f in bin/Zarventa share/applications/org.zarventa.Zarventa.desktop \
    share/metainfo/org.zarventa.Zarventa.metainfo.xml share/man/man1/Zarventa.1.gz \
    share/icons/hicolor/scalable/apps/org.zarventa.Zarventa.svg \
    share/icons/hicolor/16x16/apps/org.zarventa.Zarventa.png \
    share/icons/hicolor/32x32/apps/org.zarventa.Zarventa.png \
    share/icons/hicolor/48x48/apps/org.zarventa.Zarventa.png \
    share/icons/hicolor/64x64/apps/org.zarventa.Zarventa.png \
    share/doc/zarventa/copyright share/doc/zarventa/changelog.gz share/doc/zarventa/README.md.gz \
    bin/zarventa share/man/man1/zarventa.1.gz; do
    [ -s "$prefix/$f" ] || fail "not installed: $f"
  done
  # The lower-case command is a relative link, so the tree works wherever it is unpacked.
  [ "$(readlink "$prefix/bin/zarventa")" = Zarventa ] || fail "zarventa is not a link to Zarventa"
  "$prefix/bin/zarventa" --version | grep -q '^Zarventa ' || fail "zarventa --version"
  zcat "$share/man/man1/zarventa.1.gz" | grep -qF -- '\-\-run\-now' || fail "man zarventa"
  # Read whole first: grep -q stopping early would fail zcat's write under pipefail.
  zcat "$share/doc/zarventa/README.md.gz" >"$work/readme" && grep -q '^# Zarventa' "$work/readme" ||
    fail "the README is not installed"
  desktop-file-validate "$share/applications/org.zarventa.Zarventa.desktop" || fail "desktop entry"
  appstreamcli validate --no-net "$share/metainfo/org.zarventa.Zarventa.metainfo.xml" >/dev/null ||
    fail "metainfo"
  zcat "$share/man/man1/Zarventa.1.gz" | grep -qF -- '\-\-run\-now' || fail "the manual page lacks --run-now"
  # Saving from the installed copy lands in the user's settings folder, made on the way.
  "$prefix/bin/Zarventa" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
  wid=$(window_id) || fail "no start window"
  [ ! -e "$XDG_CONFIG_HOME" ] || fail "the settings folder was made before a save"
  xdotool mousemove --window "$wid" 250 52 click 1
  cfg=$(config_window "$wid") || fail "the configuration window did not open"
  xdotool mousemove --window "$cfg" 437 260 click 1 # 適用
  wait_for 5 test -f "$XDG_CONFIG_HOME/zarventa/Zarventa.ini" ||
    fail "nothing saved in \$XDG_CONFIG_HOME/zarventa"
  [ "$(stat -c %a "$XDG_CONFIG_HOME/zarventa")" = 700 ] || fail "the settings folder is not private"
  [ "$(ls "$prefix/bin" | tr '\n' ' ')" = "Zarventa zarventa " ] ||
    fail "something was written beside the installed program"
  ;;
import_autostart)
  # The desktop's login items of a private XDG tree taken over from the command line: a
  # user entry over a system one, a hidden one, one of another desktop, one whose TryExec
  # is missing and one with a delay; then hidden from the desktop and shown again.
  two_group_ini 0
  export XDG_DATA_HOME="$work/home/.local/share" XDG_CURRENT_DESKTOP=GNOME
  user="$XDG_CONFIG_HOME/autostart"
  mkdir -p "$user" "$work/xdg/autostart"
  entry() { printf '[Desktop Entry]\nType=Application\nName=%s\nExec=/bin/true\n%b' "$1" "${2:-}"; }
  entry "Alpha system" >"$work/xdg/autostart/a.desktop"
  entry "Alpha mine" >"$user/a.desktop"
  entry "Beta" 'X-GNOME-Autostart-Delay=7\n' >"$work/xdg/autostart/b.desktop"
  entry "Hidden" 'Hidden=true\n' >"$work/xdg/autostart/c.desktop"
  entry "KDE only" 'OnlyShowIn=KDE;\n' >"$work/xdg/autostart/d.desktop"
  entry "Gone" 'TryExec=/nonexistent/program\n' >"$work/xdg/autostart/e.desktop"
  entry "Switched off by the user" 'Hidden=true\n' >"$user/f.desktop"
  entry "F" >"$work/xdg/autostart/f.desktop"
  cp -r "$user" "$work/user.orig"
  # A dry run says what it would do and changes nothing (it once imported for real).
  cp "$ini" "$work/ini.orig"
  kept="$XDG_DATA_HOME/zarventa/autostart/a.desktop"
  run_headless --config "$ini" --import-autostart hide --dry-run
  [ "$rc" = 0 ] || fail "--dry-run: exit code $rc"
  printf 'Would import Alpha mine (%s)\nWould keep it as %s\nWould hide it from the desktop with %s\nWould import Beta (%s), delay 7 s\nWould hide it from the desktop with %s\ninto a new group "ログイン項目"\n' \
    "$user/a.desktop" "$kept" "$user/a.desktop" "$work/xdg/autostart/b.desktop" "$user/b.desktop" |
    cmp - "$work/stdout" || fail "the dry run told: $(cat "$work/stdout")"
  cmp "$ini" "$work/ini.orig" && diff -r "$work/user.orig" "$user" || fail "the dry run changed something"
  # A name that is not offered is refused before anything changes.
  run_headless --config "$ini" --import-autostart hide b.desktop c.desktop
  [ "$rc" = 2 ] && grep -qF 'c.desktop is not among the login items offered' "$work/stderr" ||
    fail "an entry not offered: $rc $(cat "$work/stderr")"
  cmp "$ini" "$work/ini.orig" && diff -r "$work/user.orig" "$user" && [ ! -e "$XDG_DATA_HOME" ] ||
    fail "a refused name changed something"
  run_headless --config "$ini" --import-autostart
  [ "$rc" = 0 ] || fail "--import-autostart: exit code $rc"
  printf 'Imported Alpha mine (%s)\nImported Beta (%s)\ninto the new group "ログイン項目"\n' \
    "$user/a.desktop" "$work/xdg/autostart/b.desktop" | cmp - "$work/stdout" ||
    fail "it told: $(cat "$work/stdout")"
  grep -qxF '2=ログイン項目' "$ini" && grep -qxF 'Grp_Count=2' "$ini" || fail "no group saved"
  grep -A4 -xF '[Group2]' "$ini" | grep -qxF '2.Delay=7' || fail "no delay: $(cat "$ini")"
  diff -r "$work/user.orig" "$user" || fail "the import without hide changed the user's entries"
  # Again, in English and hiding them: the desktop then starts none of them itself.
  LANGUAGE=en run_headless --config "$ini" --import-autostart hide
  [ "$rc" = 0 ] && grep -qxF 'into the new group "Login items"' "$work/stdout" ||
    fail "hide: $rc $(cat "$work/stdout")"
  cmp "$kept" "$work/user.orig/a.desktop" || fail "the user's entry was not kept"
  grep -qF "\"Alpha mine\",\"$kept\"" "$ini" || fail "the item does not name the kept entry"
  grep -qx 'Hidden=true' "$user/a.desktop" && grep -qx 'Hidden=true' "$user/b.desktop" ||
    fail "the desktop still starts them"
  [ ! -e "$user/d.desktop" ] && [ ! -e "$user/e.desktop" ] || fail "hid what was not imported"
  LANGUAGE=en run_headless --config "$ini" --import-autostart
  [ "$rc" = 0 ] && [ "$(cat "$work/stdout")" = "No login items to import." ] ||
    fail "nothing left: $rc $(cat "$work/stdout")"
  [ "$(grep -c '=Login items' "$ini")" = 1 ] || fail "an empty group was added"
  run_headless --import-autostart undo --dry-run
  [ "$rc" = 0 ] && grep -qxF "Would let the desktop start $user/a.desktop again" "$work/stdout" &&
    grep -qx 'Hidden=true' "$user/a.desktop" || fail "undo --dry-run: $rc $(cat "$work/stdout")"
  run_headless --import-autostart undo
  [ "$rc" = 0 ] || fail "undo: exit code $rc"
  diff -r "$work/user.orig" "$user" || fail "undo did not leave the user's entries as they were"
  cmp "$kept" "$work/user.orig/a.desktop" || fail "undo removed the entry an item names"
  # Beside a running Zarventa of the same file, whose window would save over it, the import
  # refuses and leaves the file alone.
  cp "$ini" "$work/ini.before"
  start_app --config "$ini"
  window_id >/dev/null || fail "no start window"
  run_headless --config "$ini" --import-autostart
  [ "$rc" = 1 ] && grep -qF 'close it, then import again' "$work/stderr" ||
    fail "beside a running Zarventa: $rc $(cat "$work/stderr")"
  cmp "$ini" "$work/ini.before" || fail "the import changed the file of a running Zarventa"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  ;;
config_item_options)
  # The options of an item set in their dialog with the keyboard, kept by 適用 beside the
  # item's line.
  two_group_ini 0
  start_app
  wid=$(window_id) || fail "no start window"
  xdotool mousemove --window "$wid" 250 52 click 1 # Config...
  cfg=$(config_window "$wid") || fail "the configuration window did not open"
  xdotool mousemove --window "$cfg" 60 32 click 1 # the first group's row
  xdotool key Right Down                         # its first item
  xdotool mousemove --window "$cfg" 436 164 click 1 # 詳細...
  dialog=$(wait_for 10 xdotool search --onlyvisible --name '^アイテムの詳細$') ||
    fail "the options dialog did not open"
  xdotool windowfocus --sync "$dialog"
  # Delay 30; untick Saturday and Sunday; wait up to 15 s for the network; skip if running.
  xdotool key ctrl+a
  xdotool type 30
  xdotool key Tab Tab Tab Tab Tab Tab space Tab space Tab ctrl+a
  xdotool type 15
  xdotool key Tab space Return
  wait_closed "$dialog"
  xdotool mousemove --window "$cfg" 437 260 click 1 # 適用
  wait_saved
  grep -A8 -xF '[Group0]' "$ini" >"$work/group0"
  for key in 1.Delay=30 1.Weekdays=12345 1.NetworkWait=15 1.SkipIfRunning=1; do
    grep -qxF "$key" "$work/group0" || fail "no $key in: $(cat "$work/group0")"
  done
  grep -qxF "$(grep '^1="First"' "$ini.orig")" "$ini" || fail "the item's line changed"
  "$x11_close" "$cfg"
  "$x11_close" "$wid"
  expect_exit_zero 10
  expect_no_launch
  ;;
import_login_items)
  # Real entries of the desktop's own start-up (copies of Debian's) beside two programs of
  # the user, in GNOME and in KDE: only the user's are offered; chosen in the window's list,
  # the hide waits for OK, キャンセル hides nothing, and undo restores the folder.
  two_group_ini 0
  export XDG_DATA_HOME="$work/home/.local/share"
  user="$XDG_CONFIG_HOME/autostart"
  mkdir -p "$work/xdg"
  cp -r "$here/login_items/system" "$work/xdg/autostart"
  kept="$XDG_DATA_HOME/zarventa/autostart/notes-sync.desktop"
  import_window() { # opens the configuration window's list and chooses Notes sync with hide
    xdotool mousemove --window "$wid" 250 52 click 1 # Config...
    cfg=$(config_window "$wid") || fail "the configuration window did not open"
    xdotool mousemove --window "$cfg" 60 32 click 1   # the first group
    xdotool mousemove --window "$cfg" 336 108 click 1 # 取り込み...
    dialog=$(wait_for 10 xdotool search --onlyvisible --name '^ログイン項目の取り込み$') ||
      fail "the list did not open"
    xdotool windowfocus --sync "$dialog"
    # Welcome tour (no delay) first: untick it; then tick the hide and take the choice.
    xdotool key space Tab space Return
    wait_closed "$dialog"
  }
  for desktop in GNOME KDE; do
    export XDG_CURRENT_DESKTOP=$desktop
    rm -rf "$user" "$XDG_DATA_HOME" "$work/user.orig"
    mkdir -p "$XDG_CONFIG_HOME"
    cp -r "$here/login_items/user" "$user"
    cp -r "$user" "$work/user.orig"
    cp "$ini.orig" "$ini"
    # The dry run lists the user's two programs and nothing of the session, and writes no
    # file anywhere in the home folder.
    find "$HOME" "$ini" -exec touch -d '2000-01-01' {} +
    touch -d '2000-01-02' "$work/stamp"
    run_headless --config "$ini" --import-autostart hide --dry-run
    printf 'Would import Welcome tour (%s), condition "unless-exists welcome-done" (met now)\nWould keep it as %s\nWould hide it from the desktop with %s\nWould import Notes sync (%s), delay 3 s\nWould keep it as %s\nWould hide it from the desktop with %s\ninto a new group "ログイン項目"\n' \
      "$user/welcome-tour.desktop" "$XDG_DATA_HOME/zarventa/autostart/welcome-tour.desktop" \
      "$user/welcome-tour.desktop" "$user/notes-sync.desktop" "$kept" "$user/notes-sync.desktop" |
      cmp - "$work/stdout" || fail "$desktop: the dry run told: $rc $(cat "$work/stdout")"
    [ -z "$(find "$HOME" "$ini" -newer "$work/stamp")" ] ||
      fail "$desktop: the dry run changed $(find "$HOME" "$ini" -newer "$work/stamp")"
    start_app --config "$ini"
    wid=$(window_id) || fail "no start window"
    import_window
    xdotool mousemove --window "$cfg" 349 260 click 1 # キャンセル
    wait_closed "$cfg"
    diff -r "$work/user.orig" "$user" || fail "$desktop: キャンセル hid something"
    cmp -s "$ini" "$ini.orig" || fail "$desktop: キャンセル saved"
    import_window
    xdotool mousemove --window "$cfg" 261 260 click 1 # OK
    wait_closed "$cfg"
    [ "$(diff -rq "$work/user.orig" "$user")" = "Files $work/user.orig/notes-sync.desktop and $user/notes-sync.desktop differ" ] ||
      fail "$desktop: not exactly the chosen one hidden: $(diff -rq "$work/user.orig" "$user")"
    grep -qx 'Hidden=true' "$user/notes-sync.desktop" || fail "$desktop: not hidden"
    cmp "$kept" "$work/user.orig/notes-sync.desktop" || fail "$desktop: the entry was not kept"
    grep -qxF "1=\"Notes sync\",\"$kept\",\"\",0,00:00,00:00" "$ini" && grep -qxF '1.Delay=3' "$ini" ||
      fail "$desktop: the saved group: $(cat "$ini")"
    grep -qF 'Welcome' "$ini" && fail "$desktop: an unticked entry was imported"
    "$x11_close" "$wid"
    expect_exit_zero 10
    run_headless --import-autostart undo
    [ "$rc" = 0 ] || fail "$desktop: undo: exit code $rc"
    diff -r "$work/user.orig" "$user" || fail "$desktop: undo did not restore the folder"
  done
  expect_no_launch
  ;;
early_exit)
  # Programs that end at once with a failure are failures of the run: a status after half a
  # second and a signal are named in the log and the notice; one that ends at once with 0
  # and one that runs on are not, and the run does not wait for the one that runs on.
  command -v dunst >/dev/null || fail "dunst is not installed (scripts/setup --test)"
  for name in fails killed quick stays; do cp "$here/recorder.sh" "$work/tools/$name"; done
  echo 'sleep 0.5; exit 1' >>"$work/tools/fails"
  echo 'kill -KILL $$' >>"$work/tools/killed"
  echo 'exit 0' >>"$work/tools/quick"
  # Long enough for the case, short enough to go by itself should the case fail.
  echo 'echo $$ >"$E2E_LOG.stays"; exec sleep 30' >>"$work/tools/stays"
  cat >"$ini" <<INI
[Config]
Grp_Count=1
StrtGrp=0
Intval=0
Wait=0
[GroupName]
0=Morning
[Group0]
Prg_Count=4
1="Fails","$work/tools/fails","",0,00:00,00:00
2="Killed","$work/tools/killed","",0,00:00,00:00
3="Quick","$work/tools/quick","",0,00:00,00:00
4="Stays","$work/tools/stays","",0,00:00,00:00
INI
  session_bus
  dunst >"$work/dunst.log" 2>&1 &
  source_pid=$!
  wait_for 10 dunstctl is-paused >/dev/null || fail "the notification service did not start"
  start_app --run-now
  wait_for 15 notice_shown || fail "no notification: $(cat "$work/dunst.log")"
  shown_at=$(date +%s%N)
  wait_log_lines 4
  stays_pid=$(cat "$E2E_LOG.stays")
  # The run is over, and the program that runs on was not waited for.
  kill -0 "$stays_pid" 2>/dev/null || fail "the run waited for a program that runs on"
  kill "$stays_pid"
  last_launch=$(cut -d'|' -f1 "$E2E_LOG" | sort -n | tail -n1)
  # The settle time is 3 s; the rest is for a loaded machine.
  [ $(((shown_at - last_launch) / 1000000)) -lt 8000 ] ||
    fail "the run ended $(((shown_at - last_launch) / 1000000)) ms after its last launch"
  [ -z "${ZARVENTA_SCREENS:-}" ] || import -window root "$ZARVENTA_SCREENS/early_exit.png"
  dunstctl close-all
  expect_exit_zero 10
  early=$(grep -P '\t(exited at once|killed by signal)' "$launch_log") || fail "log: $(cat "$launch_log")"
  [ "$(wc -l <<<"$early")" = 2 ] || fail "early ends: $early"
  grep -qP '^[^\t]+\tstart\tMorning\tFails\t\S+/fails\texited at once with status 1$' <<<"$early" ||
    fail "log: $(cat "$launch_log")"
  grep -qP '^[^\t]+\tstart\tMorning\tKilled\t\S+/killed\tkilled by signal 9 \(KILL\)$' <<<"$early" ||
    fail "log: $(cat "$launch_log")"
  [ "$(grep -cP '\tstarted pid [0-9]+$' "$launch_log")" = 4 ] || fail "log: $(cat "$launch_log")"
  history=$(dunstctl history)
  grep -qF '"4 件中 2 件のアイテムを開けませんでした"' <<<"$history" || fail "history: $history"
  grep -qF 'Fails: 起動してすぐに終了コード 1 で終了しました' <<<"$history" || fail "history: $history"
  grep -qF 'Killed: 起動してすぐにシグナル 9 で終了しました' <<<"$history" || fail "history: $history"
  ! grep -qE 'Quick|Stays' <<<"$history" || fail "a success named in: $history"
  ;;
delays)
  # Each delay counts from the run's start: delays of 3 and 5 s start at about 3 and 5 s,
  # not 3 and 8 (a first item without delay marks the start from the program's side).
  cat >"$ini" <<INI
[Config]
Grp_Count=1
StrtGrp=0
Intval=100
Wait=0
[GroupName]
0=Morning
[Group0]
Prg_Count=3
1="First","$work/tools/first","",0,00:00,00:00
2="Second","$work/tools/sub dir/second","",0,00:00,00:00
2.Delay=3
3="Other","$work/tools/other","",0,00:00,00:00
3.Delay=5
INI
  before=$(date +%s%N)
  start_app --run-now
  expect_exit_zero 30
  wait_log_lines 3
  [ "$(cut -d'|' -f3 "$E2E_LOG" | tr '\n' ' ')" = "first second other " ] ||
    fail "order: $(cat "$E2E_LOG")"
  ms() { echo $((($(log_field "$1" 1) - $2) / 1000000)); }
  # No earlier than the delay after the run began, which is after $before.
  [ "$(ms 2 "$before")" -ge 3000 ] || fail "the 3 s item started at $(ms 2 "$before") ms"
  [ "$(ms 3 "$before")" -ge 5000 ] || fail "the 5 s item started at $(ms 3 "$before") ms"
  # Counted from the first launch, which is at the run's start or after it: added up, the
  # second delay would end 8 s after it. The slack is for a loaded machine.
  first=$(log_field 1 1)
  [ "$(ms 3 "$first")" -lt 7500 ] || fail "the delays added up: the 5 s item at $(ms 3 "$first") ms"
  grep -qP '\tSecond\t.*\tstarted pid [0-9]+, not before \+3 s$' "$launch_log" ||
    fail "log: $(cat "$launch_log")"
  grep -qP '\tOther\t.*\tstarted pid [0-9]+, not before \+5 s$' "$launch_log" ||
    fail "log: $(cat "$launch_log")"
  run_headless --dry-run
  grep -qP '^3\tlaunch\t.*\toptions: delay=5 \(not before \+5 s\) ' "$work/stdout" ||
    fail "dry run: $(cat "$work/stdout")"
  ;;
startup_notify)
  # A desktop entry that says StartupNotify=true starts with a startup sequence: its program
  # has DESKTOP_STARTUP_ID, and the root window heard the "new" message of that id; one that
  # says false gets none. A notified program that ends at once with a failure has its
  # sequence removed, so that no busy cursor waits for it; one that runs on keeps it.
  for name in notified silent failing; do
    cat >"$work/tools/$name" <<SCRIPT
#!/bin/sh
printf '%s\n' "\${DESKTOP_STARTUP_ID-unset}" >"$E2E_LOG.$name.tmp"
mv "$E2E_LOG.$name.tmp" "$E2E_LOG.$name"
SCRIPT
    chmod +x "$work/tools/$name"
  done
  echo 'exit 3' >>"$work/tools/failing"
  # Long enough for the case, short enough to go by itself should the case fail.
  echo 'echo $$ >"$E2E_LOG.pid"; exec sleep 30' >>"$work/tools/notified"
  mkdir -p "$work/entries"
  for name in notified:true silent:false failing:true; do
    printf '[Desktop Entry]\nType=Application\nName=%s app\nIcon=%s-icon\nExec=%s\nStartupNotify=%s\n' \
      "${name%%:*}" "${name%%:*}" "$work/tools/${name%%:*}" "${name##*:}" \
      >"$work/entries/${name%%:*}.desktop"
  done
  cat >"$ini" <<INI
[Config]
Grp_Count=1
StrtGrp=0
Intval=0
Wait=0
[GroupName]
0=Morning
[Group0]
Prg_Count=3
1="Notified","$work/entries/notified.desktop","",0,00:00,00:00
2="Silent","$work/entries/silent.desktop","",0,00:00,00:00
3="Failing","$work/entries/failing.desktop","",0,00:00,00:00
INI
  "$(dirname "$x11_close")/startup_listener" >"$work/startup.log" 2>&1 &
  source_pid=$!
  wait_for 10 grep -qsx listening "$work/startup.log" || fail "no listener: $(cat "$work/startup.log")"
  start_app --run-now
  for name in notified silent failing; do
    wait_for 10 test -e "$E2E_LOG.$name" || fail "$name did not start"
  done
  [ "$(cat "$E2E_LOG.silent")" = unset ] || fail "StartupNotify=false got $(cat "$E2E_LOG.silent")"
  id_notified=$(cat "$E2E_LOG.notified")
  id_failing=$(cat "$E2E_LOG.failing")
  for id in "$id_notified" "$id_failing"; do
    # The id ends with the server's time of the launch, which lets the program come first.
    grep -qE '_TIME[1-9][0-9]*$' <<<"$id" || fail "DESKTOP_STARTUP_ID: '$id'"
  done
  [ "$id_notified" != "$id_failing" ] || fail "two launches share the id $id_notified"
  # kind id: a message of that kind for that id was heard.
  heard() { grep -E "^$1: " "$work/startup.log" | tr ' ' '\n' | grep -qxF -e "ID=$2" -e "ID=\"$2\""; }
  wait_for 10 heard remove "$id_failing" || fail "no remove of $id_failing: $(cat "$work/startup.log")"
  heard new "$id_failing" || fail "no new of $id_failing: $(cat "$work/startup.log")"
  new=$(grep -E '^new: ' "$work/startup.log" | grep -F "$id_notified") ||
    fail "no new of $id_notified: $(cat "$work/startup.log")"
  grep -qF 'NAME=notified\ app ' <<<"$new" || fail "name: $new"
  grep -qF 'DESCRIPTION=Starting\ notified\ app ' <<<"$new" || fail "description: $new"
  grep -qE '(^| )BIN=notified( |$)' <<<"$new" || fail "binary: $new"
  grep -qE '(^| )ICON=notified-icon( |$)' <<<"$new" || fail "icon: $new"
  [ "$(grep -c '^new: ' "$work/startup.log")" = 2 ] || fail "messages: $(cat "$work/startup.log")"
  expect_exit_zero 15
  ! heard remove "$id_notified" || fail "the running program's sequence was removed"
  wait_for 5 test -s "$E2E_LOG.pid" && kill "$(cat "$E2E_LOG.pid")"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "PASS ($case_name)"

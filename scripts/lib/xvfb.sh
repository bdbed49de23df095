# shellcheck shell=bash
# A virtual X display of our own for scripts, and a bounded wait; source this file.
#   wait_for SECONDS COMMAND [ARG...]  polls COMMAND until it succeeds, false after SECONDS
#   xvfb_start LOG                      starts Xvfb, exports DISPLAY, sets xvfb_pid
#   xvfb_stop                           ends it

wait_for() {
  local tries=$(($1 * 20))
  shift
  until "$@"; do
    ((tries-- > 0)) || return 1
    sleep 0.05
  done
}

# The server picks a free display number and writes it to a file, so that runs can go side
# by side. -noreset: by default the server resets when its last client leaves, and a
# client that connects during the reset (the program, right after our readiness probe) is
# refused. On failure it says why on standard error (the server's own messages are in LOG)
# and returns 1.
xvfb_start() {
  local log=$1 number_file
  number_file=$(mktemp) || return 1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number_file" 2>"$log" &
  xvfb_pid=$!
  wait_for 10 _xvfb_announced "$number_file" || true
  if [ ! -s "$number_file" ]; then
    rm -f "$number_file"
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    xvfb_stop
    return 1
  fi
  DISPLAY=":$(tr -d '\n' <"$number_file")"
  export DISPLAY
  rm -f "$number_file"
  unset WAYLAND_DISPLAY
  if ! wait_for 10 _xvfb_answers; then
    echo "the virtual display $DISPLAY does not answer:" >&2
    cat "$log" >&2
    xvfb_stop
    return 1
  fi
}

xvfb_stop() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# The display number is written, or the server has ended: no use waiting longer.
_xvfb_announced() { [ -s "$1" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
_xvfb_answers() { xdpyinfo >/dev/null 2>&1; }

# Sourced by the end-to-end scripts: starting the viewer under Wine, reading it through the probe,
# driving it with real X input, and waiting for its exit. Every wait polls with a deadline.
#
# Each script runs in a Wine environment of its own (tools/wine-sandbox: DISPLAY, WINEPREFIX, a
# running wineserver and TMPDIR inside it). Arguments of every script: the viewer's exe, then the
# probe's exe.

set -uo pipefail

# shellcheck source=tests/support/readout.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/readout.sh"
# shellcheck source=tests/support/page_geometry.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/page_geometry.sh"

E2E_EXE=$1
E2E_PROBE=$2
E2E_PID=
E2E_WORK=$(mktemp -d)
E2E_FAILURES=0
# What the viewers and the probe write to their output, shown when a check fails.
E2E_VIEWER_LOG="$E2E_WORK/viewer.log"
E2E_PROBE_LOG="$E2E_WORK/probe.log"
: >"$E2E_VIEWER_LOG"
: >"$E2E_PROBE_LOG"

# However the script ends, a failed check fails it: an exit 0 that did not go through e2e_finish
# (a script that ends without it, a bare exit) must not pass a run whose checks failed.
e2e_cleanup() {
  local status=$?
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill "$E2E_PID" 2>/dev/null
    wait "$E2E_PID" 2>/dev/null
  fi
  if [ "$status" -eq 0 ] && [ "$E2E_FAILURES" -ne 0 ]; then
    e2e_show_output
    echo "$E2E_FAILURES check(s) failed, yet the script ended with status 0" >&2
    status=1
  fi
  rm -rf "$E2E_WORK"
  exit "$status"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  E2E_FAILURES=$((E2E_FAILURES + 1))
}

# Shows what the logs gained since they were last shown.
E2E_SHOWN_VIEWER=0
E2E_SHOWN_PROBE=0
e2e_show_output() {
  local viewer probe
  viewer=$(stat -c %s "$E2E_VIEWER_LOG")
  probe=$(stat -c %s "$E2E_PROBE_LOG")
  if [ "$viewer" -gt "$E2E_SHOWN_VIEWER" ]; then
    echo "--- the viewer's output" >&2
    tail -c +$((E2E_SHOWN_VIEWER + 1)) "$E2E_VIEWER_LOG" | tail -n 100 >&2
  fi
  if [ "$probe" -gt "$E2E_SHOWN_PROBE" ]; then
    echo "--- the probe's error output" >&2
    tail -c +$((E2E_SHOWN_PROBE + 1)) "$E2E_PROBE_LOG" | tail -n 100 >&2
  fi
  [ "$viewer" -gt "$E2E_SHOWN_VIEWER" ] || [ "$probe" -gt "$E2E_SHOWN_PROBE" ] ||
    echo "(no output from the viewer or the probe since)" >&2
  E2E_SHOWN_VIEWER=$viewer
  E2E_SHOWN_PROBE=$probe
}

e2e_finish() {
  if [ "$E2E_FAILURES" -ne 0 ]; then
    e2e_show_output
    echo "$E2E_FAILURES check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
  exit 0
}

probe() { wine "$E2E_PROBE" "$@" 2>>"$E2E_PROBE_LOG" | tr -d '\r'; }

# TEXT as the probe prints it: backslashes doubled, tabs and line ends as \t, \r, \n.
esc() { sed -e 's/\\/\\\\/g' -e 's/\t/\\t/g' <<<"$1"; }

# The value of KEY in the probe's last state.
state_value() { sed -n "s/^$1=//p" <<<"$E2E_STATE" | head -1; }

refresh_state() { E2E_STATE=$(probe state); }

# Polls the probe until KEY reads VALUE; false after TIMEOUT seconds (default 20).
wait_for() {
  local key=$1 expected=$2 timeout=${3:-20} deadline
  deadline=$((SECONDS + timeout))
  while :; do
    refresh_state
    [ "$(state_value "$key")" = "$expected" ] && return 0
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# check KEY EXPECTED DESCRIPTION: waits for KEY to read EXPECTED, reports a failure otherwise.
check() {
  local key=$1 expected=$2 what=$3
  if ! wait_for "$key" "$expected" "${4:-10}"; then
    e2e_fail "$what: $key is '$(state_value "$key")', expected '$expected'"
  fi
}

# Waits for the viewer's window to show; WHAT names the start in a failure. A viewer that ends
# first fails at once, with its exit code. The wait is bounded by the time the script has left
# before its limit (ORVANE_SANDBOX_LIMIT), less room for the checks that follow, rather than by a
# fixed guess: on a loaded machine a start can take long, and only the limit says how long is too
# long. The output so far is shown at once, since what follows may not get to its end.
wait_window() {
  local what=$1 started=$SECONDS deadline status
  deadline=$((${ORVANE_SANDBOX_LIMIT:-150} - 30))
  while :; do
    refresh_state
    if [ "$(state_value visible)" = 1 ]; then
      echo "the window appeared after $((SECONDS - started)) s ($what)"
      return 0
    fi
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      wait "$E2E_PID"
      status=$?
      E2E_PID=
      e2e_fail "the viewer ended with exit code $status before its window appeared ($what)"
      e2e_show_output
      return 1
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  e2e_fail "the window did not appear in $((SECONDS - started)) s ($what); the probe last read:
$E2E_STATE"
  e2e_show_output
  return 1
}

# Starts the viewer with the given arguments (as wine passes them on) and waits for its window
# to show with its panes.
start_viewer() {
  echo "=== viewer: $*" >>"$E2E_VIEWER_LOG"
  wine "$E2E_EXE" "$@" >>"$E2E_VIEWER_LOG" 2>&1 &
  E2E_PID=$!
  wait_window "arguments: $*"
}

# Starts the viewer with exactly LINE as its command line, through the probe.
start_viewer_with_line() {
  echo "=== viewer, line: $1" >>"$E2E_VIEWER_LOG"
  wine "$E2E_PROBE" run "$(winepath -w "$E2E_EXE" 2>/dev/null)" "$1" >>"$E2E_VIEWER_LOG" 2>&1 &
  E2E_PID=$!
  wait_window "line: $1"
}

# Waits for the viewer to end and sets E2E_EXIT to its exit code, or to "running" when it did
# not end in time (it is then killed). Not in a subshell: only this shell can wait for it.
wait_exit() {
  local timeout=${1:-20} deadline
  deadline=$((SECONDS + timeout))
  E2E_EXIT=running
  while kill -0 "$E2E_PID" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      kill "$E2E_PID" 2>/dev/null
      wait "$E2E_PID" 2>/dev/null
      E2E_PID=
      return
    fi
    sleep 0.2
  done
  wait "$E2E_PID"
  E2E_EXIT=$?
  E2E_PID=
}

# check_exit DESCRIPTION: the viewer ends with exit code 0.
check_exit() {
  wait_exit 30
  [ "$E2E_EXIT" = 0 ] || e2e_fail "$1: exit code $E2E_EXIT, expected 0"
}

# Clicks the toolbar button with command id ID.
click_button() {
  refresh_state
  local where
  where=$(state_value "button$1" | cut -d' ' -f2-)
  [ -n "$where" ] || { e2e_fail "no toolbar button $1"; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove $where click 1
}

# Clicks inside character N of a pane (hex or char).
click_pane() {
  local where
  where=$(probe point "$1" "$2")
  [ -n "$where" ] || { e2e_fail "no point for $1 pane position $2"; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove $where click 1
}

# Keys go where the pointer is: no window manager gives the focus otherwise.
press() {
  local rect x y
  refresh_state
  rect=$(state_value hexpane_rect)
  x=$(cut -d' ' -f1 <<<"$rect"); y=$(cut -d' ' -f2 <<<"$rect")
  xdotool mousemove $((x + 40)) $((y + 200))
  xdotool key "$@"
}

# A file of LENGTH bytes whose every line differs; prints its Windows path.
make_file() {
  local path=$1 length=$2
  head -c "$length" </dev/urandom >"$path"
  winepath -w "$path" 2>/dev/null
}

# Line I of a text file: BYTES_PER_LINE printable bytes, "%05d" of I then letters from "a" on.
text_line() {
  local letters=abcdefghijklmnopqrstuvwxyz
  printf '%05d%s' "$1" "${letters:0:BYTES_PER_LINE-5}"
}

# A file of LINES lines of text_line, so that a copied selection tells its line; prints its
# Windows path.
make_text_file() {
  local path=$1 lines=$2 i
  for ((i = 0; i < lines; i++)); do text_line "$i"; done >"$path"
  winepath -w "$path" 2>/dev/null
}

# make_marked_file PATH MARKER LINES: LINES lines of BYTES_PER_LINE bytes, each MARKER and then
# dots, so that the first line in CharPane tells the file.
make_marked_file() {
  local line i
  line=$(printf '%s%*s' "$2" $((BYTES_PER_LINE - ${#2})) '' | tr ' ' .)
  for ((i = 0; i < $3; i++)); do printf '%s' "$line"; done >"$1"
}

# Polls for a message box captioned TITLE; on success E2E_BOX holds what the probe read of it.
wait_box() {
  local title=$1 timeout=${2:-30} deadline
  deadline=$((SECONDS + timeout))
  while :; do
    E2E_BOX=$(probe box "$title") && return 0
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

box_value() { sed -n "s/^$1=//p" <<<"$E2E_BOX" | head -1; }

# Waits for the open dialog to settle and moves the pointer into it (the keys go where it is),
# noting the proposed name in PROPOSED; then types TEXT over that name and, once the file name box
# reads TEXT, presses Return; or presses Escape when TEXT is "". A box that does not come to read
# TEXT fails, and the dialog is cancelled.
answer_open() {
  local text=$1 rect x y
  wait_open_settled || return 1
  PROPOSED=$(box_value file_name)
  rect=$(box_value rect)
  x=$(cut -d' ' -f1 <<<"$rect"); y=$(cut -d' ' -f2 <<<"$rect")
  xdotool mousemove $((x + 60)) $((y + 60))
  if [ -z "$text" ]; then
    xdotool key Escape
    return 0
  fi
  xdotool key ctrl+a
  type_text "$text"
  for _ in $(seq 1 100); do
    E2E_BOX=$(probe box Open) && [ "$(box_value file_name)" = "$(esc "$text")" ] && break
    sleep 0.1
  done
  if [ "$(box_value file_name)" != "$(esc "$text")" ]; then
    e2e_fail "the file name box reads '$(box_value file_name)' after typing '$text'"
    xdotool key Escape
    return 1
  fi
  xdotool key Return
}

# Types TEXT with real keys where the pointer is. A character that the keyboard lacks (a fullwidth
# letter, CJK, an emoji) gets a key of its own first (bind_keys.py), which stays bound: xdotool's
# own way binds a key for each such character only for the moment it types it, and a program that
# reads the key after that moment (on a loaded machine) loses the character.
# E2E_HOLD, a process id, is held stopped while the keys are sent, as a loaded machine can hold
# the program that reads them.
type_text() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/bind_keys.py" "$1" || e2e_fail "no keys for '$1'"
  [ -z "${E2E_HOLD:-}" ] || kill -STOP "$E2E_HOLD"
  xdotool type --delay 20 "$1"
  [ -z "${E2E_HOLD:-}" ] || kill -CONT "$E2E_HOLD"
}

wait_open_settled() {
  local deadline=$((SECONDS + 30))
  while :; do
    wait_box Open 30 && [ "$(box_value settled)" = 1 ] && return 0
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# check_ink LINES DESCRIPTION: waits until the list holds LINES rows and the screen shows LINES
# lines in each pane.
check_ink() {
  local lines=$1 what=$2 shown deadline
  check rows "$lines" "$what"
  deadline=$((SECONDS + 10))
  while :; do
    shown=$(probe ink)
    [ "$shown" = "$(printf 'hex_lines=%d %d\nchar_lines=%d' "$lines" "$lines" "$lines")" ] && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "$what: the screen shows $(tr '\n' ' ' <<<"$shown")for $lines lines"
      return 1
    fi
    sleep 0.2
  done
}

# Clicks Open and waits until its dialog shows its folder, then moves the pointer into it so that
# keys reach it; E2E_BOX holds what the probe read of the settled dialog. False after 30 s.
open_dialog() {
  local rect x y deadline=$((SECONDS + 30))
  click_button 4
  until wait_box Open 30 && [ "$(box_value settled)" = 1 ]; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
  rect=$(box_value rect)
  x=$(cut -d' ' -f1 <<<"$rect"); y=$(cut -d' ' -f2 <<<"$rect")
  xdotool mousemove $((x + 60)) $((y + 60))
}

# Drops the Unix file PATH in the middle of the hex pane from the X side, as a file manager does.
drop_file() {
  local left top right bottom
  refresh_state
  read -r left top right bottom <<<"$(state_value hexpane_rect)"
  python3 "$(dirname "${BASH_SOURCE[0]}")/xdnd_drop.py" $(((left + right) / 2)) \
    $(((top + bottom) / 2)) "$1" || e2e_fail "$1 could not be dropped"
}

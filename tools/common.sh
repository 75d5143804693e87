# shellcheck shell=bash
# Sourced by the scripts in tools/: a build whose output goes to a log, shown only when it fails,
# and the viewer's window found, left to settle and captured on the script's X display.
#
#   orvane_build NAME BUILD_DIR LOG_DIR TARGET [CONFIGURE ARGUMENTS...]   TARGET "" builds all,
#                                    "-" only configures
#   orvane_lock_root COMMAND ROOT    holds the build root's lock; waits while another has it
#   orvane_window                    the viewer's window id, once it is visible (60 s at most)
#   orvane_settle WINDOW             returns once two captures in a row are the same
#   orvane_capture WINDOW FILE.png

# NAME names the build in its message and its logs. Nothing is printed when the build succeeds.
# ORVANE_BUILD_JOBS (default: every processor) bounds the build's jobs.
orvane_build() {
  local name=$1 dir=$2 logs=$3 target=$4
  shift 4
  local jobs=${ORVANE_BUILD_JOBS:-$(nproc)}
  mkdir -p "$logs"
  local configure_log="$logs/$name-configure.log" build_log="$logs/$name-build.log" failed
  rm -f "$build_log"
  if ! cmake "$@" -B "$dir" >"$configure_log" 2>&1; then
    failed=$configure_log
  elif [ "$target" = - ]; then
    return 0
  elif ! cmake --build "$dir" ${target:+--target "$target"} -j "$jobs" >"$build_log" 2>&1; then
    failed=$build_log
  else
    return 0
  fi
  echo "the $name build failed; the end of $failed follows" >&2
  tail -n 60 "$failed" >&2
  return 1
}

# Two commands with one build root would build into one tree and run in one prefix: the second
# waits until the first ends, and says whom it waits for. The lock lasts as long as the caller or
# until it closes the descriptor ORVANE_ROOT_LOCK; a process that may outlive the caller is
# started without it ({ORVANE_ROOT_LOCK}>&-), so that it never holds the root for ever.
orvane_lock_root() {
  local name=$1 root=$2 holder
  mkdir -p "$root" || return 1
  exec {ORVANE_ROOT_LOCK}<>"$root/.orvane-lock" || return 1
  if ! flock -n "$ORVANE_ROOT_LOCK"; then
    holder=$(cat "$root/.orvane-lock" 2>/dev/null)
    echo "$name: the build root $root is in use${holder:+ by $holder}; waiting for it to end" >&2
    flock "$ORVANE_ROOT_LOCK" || return 1
  fi
  echo "$name (pid $$)" >"$root/.orvane-lock"
}

orvane_window() {
  timeout 60 xdotool search --sync --onlyvisible --name '^Orvane v\. ' 2>/dev/null | head -1
}

orvane_capture() { import -window "$1" "$2" 2>/dev/null; }

# The window has painted once two captures in a row are the same (10 s at most).
orvane_settle() {
  local window=$1 previous current
  previous=$(mktemp --suffix=.png)
  current=$(mktemp --suffix=.png)
  orvane_capture "$window" "$previous"
  for _ in $(seq 1 40); do
    sleep 0.25
    orvane_capture "$window" "$current"
    if compare -metric AE "$previous" "$current" null: 2>/dev/null; then break; fi
    cp "$current" "$previous"
  done
  rm -f "$previous" "$current"
}

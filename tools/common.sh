# shellcheck shell=bash
# Sourced by the scripts in tools/: a build whose output goes to a log, shown only when it fails,
# and the viewer's window found, left to settle and captured on the script's X display.
#
#   orvane_build NAME BUILD_DIR LOG_DIR TARGET [CONFIGURE ARGUMENTS...]   TARGET "" builds all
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
  elif ! cmake --build "$dir" ${target:+--target "$target"} -j "$jobs" >"$build_log" 2>&1; then
    failed=$build_log
  else
    return 0
  fi
  echo "the $name build failed; the end of $failed follows" >&2
  tail -n 60 "$failed" >&2
  return 1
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

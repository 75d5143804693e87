# shellcheck shell=bash
# Sourced by tools/run and tools/wine-sandbox: a Wine environment of its own for one command. The
# build tree holds one master prefix, made once and marked ready; each environment runs in a
# private copy of it, with its own wineserver and its own X display, so that any number of them
# can run side by side without sharing focus, pointer, clipboard or a server.
#
#   orvane_wine_prepare BUILD_DIR               the master prefix, made anew when it is not ready
#   orvane_wine_start BUILD_DIR [keep-display]  a copy of it, a display (keep-display: the
#                                               caller's DISPLAY, if set), a running wineserver
#                                               and TMPDIR inside the copy's folder
#   orvane_wine_stop                            ends all that orvane_wine_start started
#   orvane_wine_sweep NAME VALUE                ends every process whose environment sets NAME
#                                               to VALUE
#   orvane_wine_sweep_stale BUILD_DIR           ends and removes the environments of commands
#                                               that ended without stopping them (a KILL)
#
# ORVANE_SCREEN (WIDTHxHEIGHT, default 1024x768) sizes an environment's display, and
# ORVANE_PIXELS_PER_INCH, when set, is the screen's setting in its prefix (LogPixels, which Wine
# reads for each new process): a test of a setting has both in its own environment alone.
#
# Whatever an environment starts carries its prefix's path in WINEPREFIX, and orvane_wine_stop
# ends every process that does, whether or not its server still runs: a TERM to a process group
# can end a wineserver before its clients, which Wine leaves running without it.

# shellcheck source=tools/processes.sh
. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

_orvane_started_pids=()
_orvane_sandbox=""

# Xvfb picks a free display number itself and writes it to the pipe it is given, once it
# listens: two environments that start at once can never end up on one display.
_orvane_start_xvfb() {
  local fifo pid n=""
  fifo=$(mktemp -u)
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 "${ORVANE_SCREEN:-1024x768}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  pid=$!
  read -r -t 20 n <"$fifo"
  rm -f "$fifo"
  if [ -z "$n" ] || ! kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    echo "wine-env: could not start Xvfb" >&2
    return 1
  fi
  _orvane_started_pids+=("$pid")
  export DISPLAY=":$n"
}

# A wineserver in a session of its own: a signal sent to the caller's process group does not end
# it before the environment is stopped, so that it can still end its clients. It is waited for
# until it listens: a Wine program that looks for it before then starts a server of its own, which
# ends with its last program, and this one then finds the prefix taken and ends, so that every
# later Wine program of the environment starts a server again and may connect to one that is
# ending (and then ends at once, with code 0).
_orvane_start_server() {
  local pid socket
  setsid wineserver -f -p >/dev/null 2>&1 &
  pid=$!
  _orvane_started_pids+=("$pid")
  for _ in $(seq 1 600); do
    for socket in "$TMPDIR"/wine-*/server-*/socket; do
      [ -S "$socket" ] && return 0
    done
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "wine-env: the wineserver ended as it started" >&2
      return 1
    fi
    sleep 0.05
  done
  echo "wine-env: the wineserver did not listen within 30 s" >&2
  return 1
}

_orvane_wine_defaults() {
  export WINEARCH=win32
  export WINEDEBUG=${WINEDEBUG:--all}
  # Keep Wine from offering its Mono and Gecko installers: nothing can be downloaded here.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=d;mshtml=d"}
}

# What the prefix is made from: how it is made here (bump the number when that changes), Wine's
# version and the font packages whose faces it lists.
_orvane_prefix_setup() {
  local packages
  packages=$(dpkg-query -W -f='${Package} ${Version}\n' fonts-wine fonts-dejavu-core 2>/dev/null)
  printf 'orvane prefix 5; %s; %s\n' "$(wine --version 2>/dev/null)" "$(tr '\n' ' ' <<<"$packages")"
}

# Makes the master prefix WINEPREFIX on a display and under a server of its own.
_orvane_make_prefix() {
  local setup=$1
  rm -rf "$WINEPREFIX"
  _orvane_start_xvfb || return 1
  if ! wineboot -i >/dev/null 2>&1; then
    echo "wine-env: wineboot could not make the prefix $WINEPREFIX" >&2
    return 1
  fi
  # Debian's Wine 8 never opens the fonts of its own data directory (fonts-wine), so that the
  # window's text would be drawn in a fallback face. Windows keeps its fonts in its Fonts folder,
  # and Wine reads that folder at every start: they are copied there. Wine's Fixedsys faces stay
  # out, since Wine uses a replacement (below) only for a family it does not have.
  local fonts=/usr/share/wine/fonts font
  if [ ! -d "$fonts" ]; then
    echo "wine-env: Wine's own fonts are missing ($fonts; Debian: fonts-wine)" >&2
    return 1
  fi
  for font in "$fonts"/*.ttf "$fonts"/*.fon; do
    case ${font##*/} in fixedsys*.ttf | vgafix.fon | jvgafix.fon) continue ;; esac
    cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
  done
  # Wine has no fixed-pitch Fixedsys at the panes' 10 points, with or without its own fonts; a
  # proportional stand-in makes the pane lines wrap.
  if ! wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Fixedsys /t REG_SZ \
    /d 'DejaVu Sans Mono' /f >/dev/null 2>&1; then
    echo "wine-env: could not map Fixedsys in the prefix $WINEPREFIX" >&2
    return 1
  fi
  # A program that crashes would otherwise start Wine's debugger, whose crash dialog holds the
  # process until someone answers it. Without the dialog the debugger writes a backtrace, but
  # then ends the process now and then with exit code 0, as if it had passed. Without the
  # debugger (an empty override disables it) Wine reports the fault and its address and the
  # process ends at once with the exception's code.
  if ! wine reg add 'HKCU\Software\Wine\DllOverrides' /v winedbg.exe /t REG_SZ /d '' /f \
    >/dev/null 2>&1; then
    echo "wine-env: could not turn off the debugger in the prefix $WINEPREFIX" >&2
    return 1
  fi
  # The prefix's own server writes the registry to disk when it ends; only then is it ready.
  wineserver -w >/dev/null 2>&1
  echo "$setup" >"$WINEPREFIX/.orvane-ready"
}

orvane_wine_prepare() {
  local build_dir master setup lock status=0
  build_dir=$(cd "$1" && pwd) || return 1
  master="$build_dir/wineprefix"
  setup=$(_orvane_prefix_setup)
  [ "$(cat "$master/.orvane-ready" 2>/dev/null)" = "$setup" ] && return 0
  # Environments that start at once on a new build tree make the prefix once: the others wait.
  exec {lock}>"$build_dir/wineprefix.lock" || return 1
  flock "$lock"
  if [ "$(cat "$master/.orvane-ready" 2>/dev/null)" != "$setup" ]; then
    # The prefix is made anew whenever its mark does not name this set-up: a prefix keeps the
    # font list it found when it was made, and one left half-made by a failed or interrupted
    # start has no mark at all.
    (
      _orvane_started_pids=()
      _orvane_wine_defaults
      export WINEPREFIX="$master"
      _orvane_own_prefix=$WINEPREFIX
      trap orvane_wine_stop EXIT
      _orvane_make_prefix "$setup"
    ) || status=1
  fi
  exec {lock}>&-
  return "$status"
}

# The copy shares the master's programs, libraries and fonts by hard links, which nothing writes;
# every other file is a copy of its own, since Wine writes its registry files in place.
_orvane_copy_prefix() {
  local master=$1 copy=$2 file
  cp -a --link "$master/." "$copy/" || return 1
  while IFS= read -r -d '' file; do
    cp -p --remove-destination "$master/${file#"$copy"/}" "$file" || return 1
  done < <(find "$copy" -type f ! -iregex \
    '.*\.\(dll\|exe\|drv\|sys\|vxd\|ocx\|cpl\|acm\|ax\|ds\|tlb\|nls\|fon\|ttf\|msstyles\)' -print0)
}

orvane_wine_start() {
  local build_dir keep_display
  build_dir=$(cd "$1" && pwd) || return 1
  keep_display=${2:-}
  orvane_wine_prepare "$build_dir" || return 1

  # Below the build tree, on the master's file system, so that hard links can be made.
  local sandboxes=${ORVANE_WINE_RUN_DIR:-$build_dir/wine-sandboxes}
  mkdir -p "$sandboxes" || return 1
  _orvane_sandbox=$(mktemp -d "$sandboxes/wine.XXXXXX") || return 1
  _orvane_process_mark "$$" >"$_orvane_sandbox/owner"
  mkdir "$_orvane_sandbox/prefix"
  if ! _orvane_copy_prefix "$build_dir/wineprefix" "$_orvane_sandbox/prefix"; then
    echo "wine-env: could not copy the prefix into $_orvane_sandbox" >&2
    return 1
  fi
  # Set before anything starts, so that all of it carries the copy's path. Wine finds a prefix's
  # server by a socket below TMPDIR: the server and every Wine process after it must see the same
  # one, or each TMPDIR gets a server and services of its own.
  export WINEPREFIX="$_orvane_sandbox/prefix"
  _orvane_own_prefix=$WINEPREFIX
  export TMPDIR="$_orvane_sandbox/tmp"
  mkdir "$TMPDIR" || return 1
  _orvane_wine_defaults

  if [ "$keep_display" != keep-display ] || [ -z "${DISPLAY:-}" ]; then
    _orvane_start_xvfb || return 1
  fi
  _orvane_start_server || return 1
  # The first Wine process starts the prefix's services, which live as long as the server and
  # inherit that process's output. Started here, they hold /dev/null; started by a test, they
  # would hold CTest's pipe open and CTest would wait for them for ever.
  wine cmd /c exit </dev/null >/dev/null 2>&1
  if [ -n "${ORVANE_PIXELS_PER_INCH:-}" ] &&
    ! wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
      /d "$ORVANE_PIXELS_PER_INCH" /f </dev/null >/dev/null 2>&1; then
    echo "wine-env: could not set $ORVANE_PIXELS_PER_INCH pixels per inch in $WINEPREFIX" >&2
    return 1
  fi
}

orvane_wine_sweep() {
  local name=$1 value=$2 pids
  pids=$(orvane_pids_with "$name" "$value")
  [ -n "$pids" ] || return 0
  # shellcheck disable=SC2086
  kill -TERM $pids 2>/dev/null
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    pids=$(orvane_pids_with "$name" "$value")
    [ -n "$pids" ] || return 0
    sleep 0.2
  done
  # shellcheck disable=SC2086
  kill -KILL $pids 2>/dev/null
  return 0
}

# A process's number and start time: no later process with the same number has both.
_orvane_process_mark() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  # shellcheck disable=SC2086
  set -- "$1" $stat
  echo "$1 ${21}"
}

# Each environment's folder names its owner; one whose owner is gone was never stopped. A run
# folder (ORVANE_WINE_RUN_DIR) holds the environments of one run, which carry its path.
orvane_wine_sweep_stale() {
  local build_dir dir owner prefix
  # Absolute, as Wine's processes carry the paths: a relative one would match none of them.
  build_dir=$(cd "$1" && pwd) || return 0
  for dir in "$build_dir"/wine-sandboxes/*/ "$build_dir"/wine-sandboxes/*/wine.*/; do
    [ -d "$dir" ] || continue
    dir=${dir%/}
    owner=$(cat "$dir/owner" 2>/dev/null)
    if [ -n "$owner" ]; then
      [ "$(_orvane_process_mark "${owner%% *}")" = "$owner" ] && continue
    elif [ -n "$(find "$dir" -maxdepth 0 -mmin -1)" ]; then
      continue  # just made; its owner is about to be written
    fi
    orvane_wine_sweep ORVANE_WINE_RUN_DIR "$dir"
    for prefix in "$dir/prefix" "$dir"/wine.*/prefix; do
      [ -d "$prefix" ] && orvane_wine_sweep WINEPREFIX "$prefix"
    done
    rm -rf "$dir"
  done
}

orvane_wine_stop() {
  local pid
  # A second signal (CI sends TERM again, a group TERM reaches every job) must not cut the stop
  # short: it is bounded, and it runs to its end.
  trap '' HUP INT TERM
  # The Wine processes go first, through their server while it runs, then the server and the
  # display, then whatever still carries the prefix's path. Only a prefix this started: a start
  # that failed early leaves the caller's own WINEPREFIX, whose Wine is none of its business.
  if [ -n "${_orvane_own_prefix:-}" ] && [ "${WINEPREFIX:-}" = "$_orvane_own_prefix" ]; then
    timeout 10 wineserver -k >/dev/null 2>&1 || true
  fi
  _orvane_own_prefix=""
  for pid in "${_orvane_started_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${_orvane_started_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  _orvane_started_pids=()
  if [ -n "$_orvane_sandbox" ]; then
    orvane_wine_sweep WINEPREFIX "$_orvane_sandbox/prefix"
    rm -rf "$_orvane_sandbox"
    _orvane_sandbox=""
  fi
}

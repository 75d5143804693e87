#!/usr/bin/env bash
# The Wine environment that every Windows test runs in (tools/wine-sandbox) leaves nothing behind
# and runs one wineserver: its commands find the server it started; a command that ends just
# before its limit passes, and one that outlives it is stopped with status 124, both with all
# their Wine processes and their folder gone; an environment whose owner was killed is swept by a
# build tree named by a relative path, as tools/test names it.
#
#   wine_sandbox.sh TOOLS_DIR BUILD_DIR
set -uo pipefail
tools=$(cd "$1" && pwd) || exit 2
build=$(cd "$2" && pwd) || exit 2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# shellcheck source=tools/wine-env.sh
. "$tools/wine-env.sh"

# The environments of the cases live in a folder of this test's own, which names its owner so
# that a sweep beside it leaves it alone.
mkdir -p "$build/wine-sandboxes"
own=$(mktemp -d "$build/wine-sandboxes/rig.XXXXXX") || exit 1
_orvane_process_mark "$$" >"$own/owner"
# The processes whose WINEPREFIX lies below DIR, one pid a line (the grep carries none).
pids_below() {
  env -u WINEPREFIX grep -lz "^WINEPREFIX=$1/" /proc/[0-9]*/environ 2>/dev/null |
    sed -e 's#^/proc/##' -e 's#/environ$##'
}
# Whatever a failed case left goes with the folder.
trap 'kill $(pids_below "$own") 2>/dev/null; rm -rf "$own"' EXIT

# What is left below DIR: none of its folders and none of its processes may be.
check_left() {
  local dir=$1 what=$2 left
  left=$(pids_below "$dir" | wc -l)
  [ "$left" -eq 0 ] || fail "$what: $left Wine processes of the environment still run"
  left=$(find "$dir" -mindepth 1 -maxdepth 1 | wc -l)
  [ "$left" -eq 0 ] || fail "$what: its folder is left: $(ls "$dir")"
}

# The wineservers of the prefix the sandbox made, counted while a Wine program of the command
# runs; the count is what the command itself prints. Counted before that program runs, a second
# server would not be there yet: no program, no count.
count_servers() {
  local running=""
  sleep 30 2>/dev/null | wine cmd >/dev/null 2>&1 &
  for _ in $(seq 1 100); do
    running=$(wine_pids 'cmd\.exe')
    [ -n "$running" ] && break
    sleep 0.2
  done
  if [ -n "$running" ]; then
    echo "servers=$(wine_pids wineserver | wc -l) own=$(wine_pids 'wineserver.* -f -p' | wc -l)"
  else
    echo "no Wine program of the command ran within 20 s"
  fi
  wineserver -k >/dev/null 2>&1
}
# The processes of this prefix whose command line holds WORD.
wine_pids() {
  local file pid
  for file in $(env -u WINEPREFIX grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    { tr "\0" " " <"/proc/$pid/cmdline"; } 2>/dev/null | grep -q -- "$1" && echo "$pid"
  done
}
export -f count_servers wine_pids

# 1. One wineserver, the one the sandbox started (persistent, in the foreground), and no other
# that a Wine program started for itself; also when the server is slow to start, as on a loaded
# machine: a Wine program that looks before the server listens starts one of its own, which ends
# with its last program, and the sandbox's own then finds the prefix taken and ends.
slow=$(mktemp -d "$own/slow.XXXXXX") || exit 1
printf '#!/bin/sh\nsleep 2\nexec %s "$@"\n' "$(command -v wineserver)" >"$slow/wineserver"
chmod +x "$slow/wineserver"
for start in quick slow; do
  dir="$own/one-server-$start"
  mkdir "$dir"
  path=$PATH
  [ "$start" = slow ] && path="$slow:$PATH"
  out=$(env -u ORVANE_SANDBOX_LIMIT ORVANE_WINE_RUN_DIR="$dir" PATH="$path" \
    "$tools/wine-sandbox" "$build" bash -c count_servers 2>&1)
  case $out in
    *"servers=1 own=1"*) ;;
    *) fail "one wineserver ($start start): while a Wine program ran the prefix had: $out" ;;
  esac
  check_left "$dir" "one wineserver ($start start)"
done
rm -rf "$slow"

# 2. and 3. The limit: COMMAND, its limit, the status and what the error output must hold. The
# first ends half a second before its limit, so that the limit comes while the stop runs (it takes
# about a second) and never before the command has ended. The second would outlast this test's
# own limit: a sandbox that waited for it fails the test there, and one that left it running fails
# the check of what is left, with no clock read here.
cases=(
  "sleep 2.5|3|0|"
  "sleep 600|2|124|wine-sandbox: sleep 600 still ran after its limit of 2 s; stopped"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r command limit expected message <<<"$entry"
  dir="$own/limit-$limit"
  mkdir "$dir"
  # shellcheck disable=SC2086
  errors=$(ORVANE_SANDBOX_LIMIT=$limit ORVANE_WINE_RUN_DIR="$dir" "$tools/wine-sandbox" "$build" \
    $command 2>&1 >/dev/null)
  status=$?
  what="$command with a limit of $limit s"
  [ "$status" -eq "$expected" ] || fail "$what: status $status, expected $expected ($errors)"
  if [ -n "$message" ]; then
    grep -qxF -- "$message" <<<"$errors" || fail "$what: the error output is '$errors'"
  else
    [ -z "$errors" ] || fail "$what: the error output is '$errors'"
  fi
  check_left "$dir" "$what"
done

# 4. A run that was killed: its run folder names an owner that is gone, and a process of the run
# and one of its environment's prefix still run. The sweep is given the build tree relative to the
# current folder.
stale=$(mktemp -d "$build/wine-sandboxes/stale.XXXXXX") || exit 1
mkdir -p "$stale/wine.killed/prefix"
bash -c 'exit 0' &
gone=$!
wait "$gone"
echo "$gone 1" >"$stale/owner"
env ORVANE_WINE_RUN_DIR="$stale" sleep 300 &
of_run=$!
env WINEPREFIX="$stale/wine.killed/prefix" sleep 300 &
of_prefix=$!
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null)
  [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}
(cd "$build/.." && orvane_wine_sweep_stale "$(basename "$build")")
running "$of_run" && fail "the stale sweep left a process of the killed run"
running "$of_prefix" && fail "the stale sweep left a process of the killed run's prefix"
[ -e "$stale" ] && fail "the stale sweep left the killed run's folder"
kill "$of_run" "$of_prefix" 2>/dev/null
wait "$of_run" "$of_prefix" 2>/dev/null
rm -rf "$stale"

[ "$failures" -eq 0 ] || exit 1
echo "one wineserver; the limit's cases and the stale sweep left nothing"

#!/usr/bin/env bash
# A test run killed with KILL in its process group, as a CI's time limit or `kill -9 -PGID` kills
# it, must not spoil the next run on the same build root: that run ends whatever the killed one
# left running before it builds anything, passes, and leaves no process of the killed run behind;
# runs on other roots are not touched.
#
# tools/test runs as it is, in a copy of tools/ with a build root of its own. What it calls
# stands in for the machine's tools: setup and the format check pass, cmake makes the build trees,
# wine only names its version, and ctest starts tests as the real one does, each in a process
# group of its own, one in a session of its own as Wine's services run, all writing into the build
# tree until they are ended.
#
#   killed_run.sh TOOLS_DIR
set -uo pipefail
tools=$(cd "$1" && pwd) || exit 2
# The stand-in runs use the copy's own root, whatever root the run that runs this test has: an
# absolute one would be that run's own, which it holds.
unset ORVANE_BUILD_ROOT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# shellcheck source=tools/processes.sh
. "$tools/processes.sh"

stub=$(mktemp -d) || exit 1
export ORVANE_STUB_DIR=$stub
# Everything the stand-ins start carries ORVANE_STUB_DIR, so that a failed case leaves nothing.
cleanup() {
  local pids
  pids=$(orvane_pids_with ORVANE_STUB_DIR "$stub")
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill -KILL $pids 2>/dev/null
  rm -rf "$stub"
}
trap cleanup EXIT
trap "exit 143" TERM
trap "exit 130" INT

repo="$stub/repo"
mkdir -p "$repo/tools" "$stub/bin"
# The processes of one run of the stand-ins here (killed, next). The test runs of other build roots
# on the machine run this test too, and their runs have the same names: only what carries this
# test's own folder is this test's.
cat >"$stub/run_pids.sh" <<'EOF'
run_pids() {
  local pid
  for pid in $(orvane_pids_with ORVANE_STUB_RUN "$1"); do
    grep -qzxF -e "ORVANE_STUB_DIR=$ORVANE_STUB_DIR" "/proc/$pid/environ" 2>/dev/null && echo "$pid"
  done
}
EOF
# shellcheck source=/dev/null
. "$stub/run_pids.sh"
cp "$tools/test" "$tools/common.sh" "$tools/wine-env.sh" "$tools/processes.sh" "$repo/tools/"
printf '#!/bin/sh\nexit 0\n' >"$repo/tools/setup"
cp "$repo/tools/setup" "$repo/tools/format-check"
printf '#!/bin/sh\necho "wine-8.0 (stand-in)"\n' >"$stub/bin/wine"
# cmake: makes the tree it is given; a build notes whether a process of the killed run still
# runs, which the next run must have ended before it builds.
cat >"$stub/bin/cmake" <<'EOF'
#!/usr/bin/env bash
. "$ORVANE_STUB_DIR/repo/tools/processes.sh"
. "$ORVANE_STUB_DIR/run_pids.sh"
while [ $# -gt 0 ]; do
  case $1 in
    -B) mkdir -p "$2"; shift ;;
    --build)
      left=$(run_pids killed | wc -l)
      echo "$ORVANE_STUB_RUN $left" >>"$ORVANE_STUB_DIR/left-at-build" ;;
  esac
  shift
done
exit 0
EOF
# ctest: two tests that write into the build tree for as long as the file `duration` says, one
# in a group of its own, one in a session of its own; then CTest's closing line.
cat >"$stub/bin/ctest" <<'EOF'
#!/usr/bin/env bash
set -m
dir=$2
seconds=$(cat "$ORVANE_STUB_DIR/duration")
write() { for ((i = 0; i < $1 * 10; i++)); do echo "$$ $i" >>"$2/results"; sleep 0.1; done; }
export -f write
bash -c 'write "$0" "$1"' "$seconds" "$dir" &
setsid bash -c 'write "$0" "$1"' "$seconds" "$dir" &
echo "$ORVANE_STUB_RUN ctest $dir" >>"$ORVANE_STUB_DIR/started"
wait
echo "100% tests passed, 0 tests failed out of 2"
EOF
chmod +x "$repo/tools/setup" "$repo/tools/format-check" "$stub/bin/"*
export PATH="$stub/bin:$PATH"
# The Windows tree's prefix counts as ready, so that no Wine is started.
(
  # shellcheck source=tools/wine-env.sh
  . "$repo/tools/wine-env.sh"
  mkdir -p "$repo/build/windows/wineprefix"
  _orvane_prefix_setup >"$repo/build/windows/wineprefix/.orvane-ready"
)

# Runs of other roots: another tree, and a root whose path begins with this one's.
env ORVANE_TEST_ROOT="$stub/other/build" sleep 300 &
other_tree=$!
env ORVANE_TEST_ROOT="$repo/build-2" sleep 300 &
other_root=$!

# The run to be killed, in a process group of its own as a shell's job; both ctests under way.
echo 300 >"$stub/duration"
set -m
(cd "$repo" && ORVANE_STUB_RUN=killed exec tools/test) >"$stub/killed.log" 2>&1 &
killed=$!
set +m
for _ in $(seq 1 300); do
  [ "$(grep -c '^killed ctest' "$stub/started" 2>/dev/null)" = 2 ] &&
    [ -s "$repo/build/host/results" ] && [ -s "$repo/build/windows/results" ] && break
  sleep 0.1
done
if [ "$(grep -c '^killed ctest' "$stub/started" 2>/dev/null)" != 2 ] ||
  [ ! -s "$repo/build/host/results" ] || [ ! -s "$repo/build/windows/results" ]; then
  fail "the first run's two ctests did not start writing into its tree: $(cat "$stub/killed.log")"
  exit 1
fi
kill -KILL -- "-$killed"
wait "$killed" 2>/dev/null
# What the KILL leaves: the ctests and their tests, which the next run must end.
left=$(run_pids killed | wc -l)
[ "$left" -ge 6 ] || fail "the KILL left $left processes of the run, expected the ctests and tests"

# The next run, at once; started by a process that carries the root's mark itself, as a shell
# left by the killed run would be, which the next run must not take for one of the killed run's.
echo 1 >"$stub/duration"
marked_root=$(cd "$repo/build" && pwd -P)
output=$(cd "$repo" && ORVANE_STUB_RUN=next ORVANE_TEST_ROOT=$marked_root timeout -k 5 90 tools/test 2>&1)
status=$?
[ "$status" = 0 ] || fail "the next run ended with status $status: $output"
last=$(tail -n 1 <<<"$output")
[[ "$last" =~ ^tests:\ [1-9][0-9]*\ passed,\ 0\ failed$ ]] || fail "the next run's last line: '$last'"
[ "$(grep -c '^next ctest' "$stub/started")" = 2 ] || fail "the next run's ctests: $(cat "$stub/started")"
if ! grep -q '^next ' "$stub/left-at-build" || grep -q '^next [1-9]' "$stub/left-at-build"; then
  fail "processes of the killed run still ran when the next run built: $(cat "$stub/left-at-build")"
fi
left=$(run_pids killed)
[ -z "$left" ] || fail "processes of the killed run are left: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
for pid in "$other_tree" "$other_root"; do
  kill -0 "$pid" 2>/dev/null || fail "a run of another root was ended: $pid"
done
kill "$other_tree" "$other_root" 2>/dev/null
wait "$other_tree" "$other_root" 2>/dev/null

[ "$failures" -eq 0 ] || exit 1
echo "the next run ended the killed run's processes before it built and passed; other roots' runs went on"

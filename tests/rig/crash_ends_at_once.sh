#!/usr/bin/env bash
# A program that crashes under the test command's Wine ends at once, with the exception's code as
# its exit code and Wine's report of the fault in its error output. Were Wine's debugger on, its
# crash dialog would hold the process for an answer that never comes, and the check below fails;
# without the dialog it would end the process now and then with exit code 0.
#
#   crash_ends_at_once.sh CRASHER_EXE
set -uo pipefail
crasher=$1
log=$(mktemp)
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

wine "$crasher" >"$log" 2>&1 &
pid=$!
# Far longer than a crash takes to end (under a second); what holds the process holds it for ever.
deadline=$((SECONDS + 30))
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  fail "the crashed process still runs after 30 s: something holds it"
  kill "$pid"
  wait "$pid"
  cat "$log" >&2
  exit 1
fi
wait "$pid"
status=$?

grep -q '^crasher: writing through a null pointer' "$log" || fail "the crasher did not run to its fault"
# Wine's exit code is the low byte of the process's: an access violation (0xC0000005) gives 5.
[ "$status" -eq 5 ] || fail "exit code $status, expected 5, an access violation's"
grep -q '^wine: Unhandled page fault on write access to 00000000 at address ' "$log" ||
  fail "no report of the fault in the error output"
if [ "$failures" -ne 0 ]; then
  cat "$log" >&2
  exit 1
fi
echo "the crash ended the process at once with exit code $status and Wine's report of the fault"

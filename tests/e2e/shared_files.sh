#!/usr/bin/env bash
# Files that another program writes as loggers do (open for writing, shared for reading only):
# one that it holds is shown, named on the command line and dropped, and pages; while a program
# opens a file, appends a line and closes it, again and again, the viewer steps through the same
# file: every step lands and the writer's every open succeeds, every line it appended is there,
# and F5 then reaches the pages the lines appended make.
# The third argument is the writer's exe (tests/e2e/file_writer.cpp).
. "$(dirname "$0")/e2e_lib.sh"

E2E_WRITER=$3
STEPS=30
writers=()

# Starts the writer with MODE, FILE's Windows path and STOP's, its output to OUT, and waits until
# it prints READY; false when it ends first or does not print it in 30 s.
start_writer() {
  local mode=$1 file=$2 stop=$3 out=$4 ready=$5
  : >"$out"
  wine "$E2E_WRITER" "$mode" "$(winepath -w "$file" 2>/dev/null)" \
    "$(winepath -w "$stop" 2>/dev/null)" >"$out" 2>&1 &
  WRITER_PID=$!
  writers+=("$WRITER_PID")
  for _ in $(seq 1 150); do
    grep -qx "$ready" <(tr -d '\r' <"$out") && return 0
    kill -0 "$WRITER_PID" 2>/dev/null || break
    sleep 0.2
  done
  e2e_fail "the writer ($mode $file) did not start: $(tr -d '\r' <"$out")"
  return 1
}

# Ends the writers that wait for STOP and waits for them (30 s at most).
stop_writers() {
  local stop=$1 pid
  : >"$stop"
  for pid in "${writers[@]}"; do
    for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  writers=()
}

logged=$(make_file "$E2E_WORK/logged.bin" $((40 * PAGE_SIZE + 100)))
logged_last=40
dropped=$(make_text_file "$E2E_WORK/dropped.txt" $((2 * LINES_PER_PAGE + 4)))  # last page 2

# 1. Held by a writer: named on the command line, then dropped.
start_writer hold "$E2E_WORK/logged.bin" "$E2E_WORK/stop-holding" "$E2E_WORK/hold-1.out" held ||
  e2e_finish
start_writer hold "$E2E_WORK/dropped.txt" "$E2E_WORK/stop-holding" "$E2E_WORK/hold-2.out" held ||
  e2e_finish
start_viewer "$logged" || e2e_finish
check status "$(esc "$logged")" "a file held by a writer, named on the command line"
check label "$(readout 0 "$logged_last" 0)" "a file held by a writer, named on the command line"
click_button 8
check label "$(readout 1 "$logged_last" "$PAGE_SIZE")" "Forward in a file held by a writer"
drop_file "$E2E_WORK/dropped.txt"
check status "$(esc "$dropped")" "a file held by a writer, dropped"
check label "$(readout 0 2 0)" "a file held by a writer, dropped"
case "$(state_value char_text)" in "$(text_line 0)"*) ;; *) e2e_fail "the dropped file's first line: $(state_value char_text)" ;; esac
click_button 8
check label "$(readout 1 2 "$PAGE_SIZE")" "Forward in a dropped file held by a writer"
case "$(state_value char_text)" in "$(text_line "$LINES_PER_PAGE")"*) ;; *) e2e_fail "page 1 of the dropped file: $(state_value char_text)" ;; esac
stop_writers "$E2E_WORK/stop-holding"

# 2. A writer that opens, appends and closes in a loop while the viewer steps through the file.
drop_file "$E2E_WORK/logged.bin"
check label "$(readout 0 "$logged_last" 0)" "the logged file dropped again"
length_before=$(stat -c %s "$E2E_WORK/logged.bin")
start_writer append "$E2E_WORK/logged.bin" "$E2E_WORK/stop-appending" "$E2E_WORK/append.out" \
  appending || e2e_finish
# Once a step is lost the rest are clicked all the same, so that the writer meets the viewer's
# reads to the end; the label then tells how many landed.
landing=1
for ((step = 1; step <= STEPS; step++)); do
  click_button 8
  if [ "$landing" = 0 ]; then
    sleep 0.3
  elif ! wait_for label "$(readout "$step" "$logged_last" "$(byte_offset "$step")")" 10; then
    e2e_fail "Forward $step of $STEPS while the writer appends did not land: label '$(state_value label)'"
    landing=0
  fi
done
refresh_state
echo "the viewer, while the writer appended: $STEPS steps, label '$(state_value label)'"
# The writer goes on until its lines fill two pages past the old last one, which F5 then reaches.
for _ in $(seq 1 150); do
  [ "$(stat -c %s "$E2E_WORK/logged.bin")" -ge $(((logged_last + 3) * PAGE_SIZE)) ] && break
  sleep 0.2
done
stop_writers "$E2E_WORK/stop-appending"
result=$(tr -d '\r' <"$E2E_WORK/append.out" | sed -n 's/^opens=/opens=/p')
echo "the writer, while the viewer stepped: $result"
read -r opens failed appended bytes first_error <<<"$(sed -E 's/[a-z_]+=//g' <<<"$result")"
if [ -z "$result" ]; then
  e2e_fail "the writer gave no count: $(tr -d '\r' <"$E2E_WORK/append.out")"
else
  [ "$failed" = 0 ] || e2e_fail "$failed of the writer's $opens opens failed (first error $first_error)"
  [ "$appended" -gt 0 ] && [ "$appended" = "$((opens - failed))" ] ||
    e2e_fail "the writer appended $appended lines in $opens opens"
  length_after=$(stat -c %s "$E2E_WORK/logged.bin")
  [ "$length_after" = "$((length_before + bytes))" ] ||
    e2e_fail "the file grew from $length_before to $length_after bytes; the writer appended $bytes"
fi
# The viewer pages by the length it opened until F5 measures the file again: then the readout
# names the last page of the lines appended, and PageUp from the first page reaches it.
check label "$(readout "$STEPS" "$logged_last" "$(byte_offset "$STEPS")")" "after the writer stopped"
grown_last=$(($(stat -c %s "$E2E_WORK/logged.bin") / PAGE_SIZE))
[ "$grown_last" -gt "$logged_last" ] || e2e_fail "the writer's lines did not reach a new page"
press F5
check label "$(readout "$STEPS" "$grown_last" "$(byte_offset "$STEPS")")" "F5 after the writer stopped"
back_keys=()
for ((step = STEPS; step > 0; step--)); do back_keys+=(Prior); done
press "${back_keys[@]}"
check label "$(readout 0 "$grown_last" 0)" "PageUp back to the first page"
press Prior
check label "$(readout "$grown_last" "$grown_last" "$(byte_offset "$grown_last")")" "PageUp round to the new last page"

click_button 6
check_exit "Close after the writers"
e2e_finish

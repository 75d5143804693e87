#!/usr/bin/env bash
# Open through the system's dialog, typed into with real keys: an existing file is shown; the next
# Open proposes its name; Escape cancels and leaves the display.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_text_file "$E2E_WORK/opened.txt" $((2 * LINES_PER_PAGE + 4)))  # last page 2

# Waits for the open dialog to settle and moves the pointer into it (the keys go where it is),
# noting the proposed name in PROPOSED; then types TEXT over that name and, once the file name box
# reads TEXT, presses Return; or presses Escape when TEXT is "".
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
  xdotool type --delay 20 "$text"
  for _ in $(seq 1 100); do
    E2E_BOX=$(probe box Open) && [ "$(box_value file_name)" = "$(esc "$text")" ] && break
    sleep 0.1
  done
  if [ "$(box_value file_name)" != "$(esc "$text")" ]; then
    e2e_fail "the file name box reads '$(box_value file_name)' after typing '$text'"
    return 1
  fi
  xdotool key Return
}

wait_open_settled() {
  local deadline=$((SECONDS + 30))
  while :; do
    wait_box Open 30 && [ "$(box_value settled)" = 1 ] && return 0
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

start_viewer || e2e_finish
check rows 0 "started without a file"

click_button 4
if answer_open "$file"; then
  [ "$PROPOSED" = "" ] || e2e_fail "the first Open proposed '$PROPOSED'"
  check status "$(esc "$file")" "the opened file's path"
  check rows "$LINES_PER_PAGE" "the opened file's first page"
  check label "$(readout 0 2 0)" "the opened file's first byte"
else
  e2e_fail "no settled Open dialog"
fi

# The next Open starts from the file just opened; Escape leaves the view as it is.
click_button 4
if answer_open ""; then
  [ "$PROPOSED" = "opened.txt" ] || e2e_fail "the second Open proposed '$PROPOSED'"
  for _ in $(seq 1 50); do probe box Open >/dev/null || break; sleep 0.2; done
  check status "$(esc "$file")" "a cancelled Open"
  check rows "$LINES_PER_PAGE" "a cancelled Open"
else
  e2e_fail "no settled second Open dialog"
fi

click_button 6
check_exit "Close after Open"
e2e_finish

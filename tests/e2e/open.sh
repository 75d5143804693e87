#!/usr/bin/env bash
# Open through the system's dialog, typed into with real keys: an existing file is shown; the next
# Open proposes its name; Escape cancels and leaves the display.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_text_file "$E2E_WORK/opened.txt" $((2 * LINES_PER_PAGE + 4)))  # last page 2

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

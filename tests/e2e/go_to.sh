#!/usr/bin/env bash
# Go to with real keys: Ctrl+G opens the dialog over the window; a typed offset puts the caret on
# its byte in both panes, its line marked and its position in the label, the page whole on the
# screen once the dialog has gone; a text that is no offset
# in the file gets its line while the dialog stays; Esc and Cancel change nothing.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_text_file "$E2E_WORK/five-pages.txt" "$FIVE_PAGES_LINES")
last=$FIVE_PAGES_LAST_PAGE
last_byte=$((FIVE_PAGES_LENGTH - 1))

# Waits for the Go to dialog and moves the pointer into it, where the keys then go.
open_go_to() {
  local rect x y
  press ctrl+g
  if ! wait_box "Go to" 30; then
    e2e_fail "no Go to dialog for Ctrl+G ($1)"
    return 1
  fi
  [ "$(box_value owned)" = 1 ] || e2e_fail "the Go to dialog has no owner"
  rect=$(box_value rect)
  x=$(cut -d' ' -f1 <<<"$rect"); y=$(cut -d' ' -f2 <<<"$rect")
  xdotool mousemove $((x + 40)) $((y + 40))
}

# Prints the problem line, the last static text of the dialog, once it is no longer PREVIOUS.
problem_after() {
  local previous=$1 line
  for _ in $(seq 1 50); do
    wait_box "Go to" 5 || return 1
    line=$(box_value texts)
    line=${line##*|}
    [ "$line" != "$previous" ] && { echo "$line"; return 0; }
    sleep 0.2
  done
  echo "$line"
}

gone() {
  for _ in $(seq 1 50); do probe box "Go to" >/dev/null || return 0; sleep 0.2; done
  return 1
}

start_viewer "$file" || e2e_finish

# From the offset column: byte 5 of line 2 on page 2, typed in hex.
offset=$(byte_offset 2 2 5)
typed=$(printf '0x%X' "$offset")
if open_go_to "the offset column"; then
  [ "$(box_value edit)" = "" ] || e2e_fail "the box starts with '$(box_value edit)'"
  xdotool type --delay 20 "$typed"
  xdotool key Return
  gone || e2e_fail "the dialog stayed after a good offset"
fi
check label "$(readout 2 "$last" "$offset")" "Go to $typed"
check hex_sel "$((2 * HEX_LINE_POSITIONS + 3 * 5)) $((2 * HEX_LINE_POSITIONS + 3 * 5))" "Go to $typed in HexPane"
check char_sel "$((2 * CHAR_LINE_POSITIONS + 5)) $((2 * CHAR_LINE_POSITIONS + 5))" "Go to $typed in CharPane"
check row_selected 2 "Go to $typed's line"
check focus offsetlist "the focus after Go to"
# The dialog stood over the panes: once it is gone they show the new page whole.
check_ink "$LINES_PER_PAGE" "the screen after Go to $typed"

# One past the last byte, then no number: each its own line, the dialog open; Esc then leaves all
# as it was.
if open_go_to "problems"; then
  xdotool type --delay 20 "$FIVE_PAGES_LENGTH"
  xdotool key Return
  past_end=$(problem_after "")
  case "$past_end" in *"$last_byte (0x"*) ;; *) e2e_fail "one past the end: '$past_end'" ;; esac
  # The text is selected: what is typed next replaces it.
  xdotool type --delay 20 "page"
  xdotool key Return
  no_number=$(problem_after "$past_end")
  [ -n "$no_number" ] && [ "$no_number" != "$past_end" ] || e2e_fail "no number: '$no_number'"
  wait_box "Go to" 5 || e2e_fail "the dialog went after a text that is no number"
  [ "$(box_value edit)" = "page" ] || e2e_fail "the box after typing over: '$(box_value edit)'"
  xdotool key Escape
  gone || e2e_fail "Esc left the dialog"
fi
check label "$(readout 2 "$last" "$offset")" "after the problems and Esc"
check row_selected 2 "the line after Esc"

# Cancel, after an offset OK would take.
if open_go_to "Cancel"; then
  xdotool type --delay 20 "0"
  xdotool key Tab Tab space
  gone || e2e_fail "Cancel left the dialog"
fi
check label "$(readout 2 "$last" "$offset")" "after Cancel"

# From HexPane: the last byte, in decimal.
click_pane hex 4
check focus hexpane "a click in HexPane"
if open_go_to "HexPane"; then
  xdotool type --delay 20 "$last_byte"
  xdotool key Return
  gone || e2e_fail "the dialog stayed after the last byte"
fi
in_page=$((last_byte - $(byte_offset "$last")))
line=$((in_page / BYTES_PER_LINE)); column=$((in_page % BYTES_PER_LINE))
check label "$(readout "$last" "$last" "$last_byte")" "Go to the last byte"
check char_sel "$((line * CHAR_LINE_POSITIONS + column)) $((line * CHAR_LINE_POSITIONS + column))" "the last byte in CharPane"
check row_selected "$line" "the last byte's line"
check focus hexpane "the focus after Go to from HexPane"
check_ink "$FIVE_PAGES_LAST_PAGE_ROWS" "the screen after Go to the last byte"

click_button 6
check_exit "Close after Go to"
e2e_finish

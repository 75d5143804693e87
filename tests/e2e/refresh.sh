#!/usr/bin/env bash
# F5 with real keys on a log that the shell appends to and cuts short while it is shown: the page
# shown again with the bytes appended, the caret and the selection where they were in both
# panes, their line marked, the readout naming the new last page, the page whole on the screen,
# and the new pages reached by PageDown; a file cut short below the page shows its new last page
# with the caret at its end; Go to reaches an offset appended without F5; a file deleted is said
# so by a message and nothing changes.
. "$(dirname "$0")/e2e_lib.sh"

log="$E2E_WORK/log.txt"
win=$(make_text_file "$log" "$FIVE_PAGES_LINES")
last=$FIVE_PAGES_LAST_PAGE

# Lines FROM to TO - 1 of the text file, appended to the log.
append_lines() {
  local i
  for ((i = $1; i < $2; i++)); do text_line "$i"; done >>"$log"
}

box_gone() {
  for _ in $(seq 1 50); do probe box "$1" >/dev/null || return 0; sleep 0.2; done
  return 1
}

start_viewer "$win" || e2e_finish
press Prior
check label "$(readout "$last" "$last" "$(byte_offset "$last")")" "PageUp round to the last page"

# Three bytes selected in CharPane from byte 6 of line 11 of the last page.
caret=$((11 * CHAR_LINE_POSITIONS + 6))
click_pane char "$caret"
press shift+Right shift+Right shift+Right
check char_sel "$caret $((caret + 3))" "three bytes selected in CharPane"
hex_selected="$((11 * HEX_LINE_POSITIONS + 3 * 6)) $((11 * HEX_LINE_POSITIONS + 3 * 9))"
check hex_sel "$hex_selected" "the selection mirrored in HexPane"

# 1. Two pages and five lines appended: before F5 the viewer pages by the length it had.
grown_lines=$((FIVE_PAGES_LINES + 2 * LINES_PER_PAGE + 5))
append_lines "$FIVE_PAGES_LINES" "$grown_lines"
grown_last=$((grown_lines * BYTES_PER_LINE / PAGE_SIZE))
press F5
check label "$(readout "$last" "$grown_last" "$(byte_offset "$last" 11 9)")" "F5 after the appends"
check char_sel "$caret $((caret + 3))" "F5 kept CharPane's selection"
check hex_sel "$hex_selected" "F5 kept HexPane's selection"
check row_selected 11 "F5 kept the selection's line"
check focus charpane "the focus after F5"
# The page's lines past the old end hold the lines appended, on the screen as in the list.
check_ink "$LINES_PER_PAGE" "the page after F5"
case "$(state_value char_text)" in
  *"$(text_line $(((last + 1) * LINES_PER_PAGE - 1)))") ;;
  *) e2e_fail "the page's last line after F5: $(state_value char_text)" ;;
esac
press Next
check label "$(readout $((last + 1)) "$grown_last" "$(byte_offset $((last + 1)))")" "PageDown to an appended page"
press Next Next
check label "$(readout 0 "$grown_last" 0)" "PageDown round from the new last page"

# 2. Go to, without F5, a byte of lines appended since: it takes the length as it is now.
gone_to_lines=$((grown_lines + LINES_PER_PAGE))
append_lines "$grown_lines" "$gone_to_lines"
gone_to_last=$((gone_to_lines * BYTES_PER_LINE / PAGE_SIZE))
target=$(((gone_to_lines - 1) * BYTES_PER_LINE + 2))
press ctrl+g
if wait_box "Go to" 30; then
  rect=$(box_value rect)
  xdotool mousemove $(($(cut -d' ' -f1 <<<"$rect") + 40)) $(($(cut -d' ' -f2 <<<"$rect") + 40))
  xdotool type --delay 20 "$target"
  xdotool key Return
  box_gone "Go to" || e2e_fail "the Go to dialog stayed for an appended offset"
else
  e2e_fail "no Go to dialog"
fi
check label "$(readout $((target / PAGE_SIZE)) "$gone_to_last" "$target")" "Go to an appended byte"

# 3. Cut short below the page shown: F5 shows the new last page, the caret at the file's end.
short_lines=$((LINES_PER_PAGE + 6))
head -c $((short_lines * BYTES_PER_LINE + 5)) "$log" >"$log.new" && mv "$log.new" "$log"
press F5
end_caret=$((6 * CHAR_LINE_POSITIONS + 5))
check label "$(readout 1 1 "$(byte_offset 1 6 5)")" "F5 after the file was cut short"
check char_sel "$end_caret $end_caret" "the caret at the new end in CharPane"
check hex_sel "$((6 * HEX_LINE_POSITIONS + 3 * 5)) $((6 * HEX_LINE_POSITIONS + 3 * 5))" "the caret at the new end in HexPane"
check row_selected 6 "the new last line marked"
check_ink 7 "the new last page after F5"
press Next
check label "$(readout 0 1 0)" "PageDown round the file cut short"

# 4. Deleted: a message says so, and nothing changes.
press Prior
check label "$(readout 1 1 "$(byte_offset 1)")" "PageUp to the last page before the delete"
rm -f "$log"
press F5
if wait_box Refresh 30; then
  [ "$(box_value text)" = "The file can't be read." ] || e2e_fail "the message: '$(box_value text)'"
  [ "$(box_value owned)" = 1 ] || e2e_fail "the message has no owner"
  probe answer Refresh
  box_gone Refresh || e2e_fail "the message stayed after OK"
else
  e2e_fail "no message for F5 on a deleted file"
fi
check label "$(readout 1 1 "$(byte_offset 1)")" "the readout after F5 on a deleted file"
check_ink 7 "the page after F5 on a deleted file"

# Once the file is back, F5 shows it as it is then.
make_text_file "$log" "$FIVE_PAGES_LINES" >/dev/null
press F5
check label "$(readout 1 "$last" "$(byte_offset 1)")" "F5 once the file is back"
check_ink "$LINES_PER_PAGE" "the page once the file is back"

click_button 6
check_exit "Close after F5"
e2e_finish

#!/usr/bin/env bash
# Real keys and a real wheel: without a file only Ctrl+O does anything; PageDown and PageUp step
# from the offset column and both panes; Ctrl+Home, Ctrl+End and the offset column's own keys do
# what they did; the wheel over each column steps a page a notch, and over the toolbar nothing.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_text_file "$E2E_WORK/five-pages.txt" "$FIVE_PAGES_LINES")
last=$FIVE_PAGES_LAST_PAGE

start_viewer || e2e_finish
check rows 0 "started without a file"
press Next Prior ctrl+g
press ctrl+o
# The keys are taken in order: a Go to dialog that Ctrl+G opened without a file would take Ctrl+O,
# and no Open dialog would come.
if answer_open "$file"; then
  check status "$(esc "$file")" "the file opened with Ctrl+O"
  check rows "$LINES_PER_PAGE" "the opened file's first page"
  check label "$(readout 0 "$last" 0)" "the opened file's first byte"
else
  e2e_fail "no Open dialog for Ctrl+O"
  e2e_finish
fi

check focus offsetlist "the focus after Open"
press Next
check label "$(readout 1 "$last" "$(byte_offset 1)")" "PageDown in the offset column"
check row_selected 0 "PageDown selects row 0"
press Prior
check label "$(readout 0 "$last" 0)" "PageUp in the offset column"
press Prior
check label "$(readout "$last" "$last" "$(byte_offset "$last")")" "PageUp from page 0 wraps"
check rows "$FIVE_PAGES_LAST_PAGE_ROWS" "the last page's rows"
press Next
check label "$(readout 0 "$last" 0)" "PageDown from the last page wraps"

for pane in hex char; do
  click_pane "$pane" 5
  check focus "${pane}pane" "a click in the $pane pane"
  press Next
  check label "$(readout 1 "$last" "$(byte_offset 1)")" "PageDown in the $pane pane"
  check focus "${pane}pane" "the focus after PageDown in the $pane pane"
  press Prior
  check label "$(readout 0 "$last" 0)" "PageUp in the $pane pane"
done

# In a pane Ctrl+End puts the caret at the page's end, after its last byte, and Ctrl+Home at its
# start, mirrored in the other pane.
hex_end=$((LAST_LINE * HEX_LINE_POSITIONS + 3 * BYTES_PER_LINE))
char_end=$((LAST_LINE * CHAR_LINE_POSITIONS + BYTES_PER_LINE))
press ctrl+End
check char_sel "$char_end $char_end" "Ctrl+End in CharPane"
check hex_sel "$hex_end $hex_end" "Ctrl+End mirrored in HexPane"
check label "$(readout 0 "$last" "$PAGE_SIZE")" "Ctrl+End's position"
press ctrl+Home
check char_sel "0 0" "Ctrl+Home in CharPane"
check hex_sel "0 0" "Ctrl+Home mirrored in HexPane"
check label "$(readout 0 "$last" 0)" "Ctrl+Home's position"

# The offset column's keys move its row and nothing else.
rect=$(state_value offsetlist_rect)
list_x=$(($(cut -d' ' -f1 <<<"$rect") + 20))
xdotool mousemove "$list_x" $(($(cut -d' ' -f2 <<<"$rect") + 6)) click 1
check focus offsetlist "a click in the offset column"
check row_selected 0 "the clicked row"
xdotool key Down Down
check row_selected 2 "Down twice in the offset column"
xdotool key End
check row_selected "$LAST_LINE" "End in the offset column"
xdotool key Home
check row_selected 0 "Home in the offset column"
refresh_state
[ "$(state_value label)" = "$(readout 0 "$last" 0)" ] ||
  e2e_fail "the offset column's keys changed the label: $(state_value label)"
[ "$(state_value char_sel)" = "0 0" ] || e2e_fail "the offset column's keys moved CharPane's caret"

# The wheel: a notch towards the user (button 5) is Forward, away (button 4) Back, over each
# column whichever control has the focus. Over the toolbar it steps nothing: the wheel's events
# are handled in order, so once a notch over a column after it has shown page 1, it had done
# nothing.
for column in offsetlist hexpane charpane; do
  rect=$(state_value "${column}_rect")
  read -r left top right bottom <<<"$rect"
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
  xdotool click 5
  check label "$(readout 1 "$last" "$(byte_offset 1)")" "a notch towards the user over $column"
  xdotool click 5 click 5
  check label "$(readout 3 "$last" "$(byte_offset 3)")" "two more notches over $column"
  xdotool click 4 click 4 click 4
  check label "$(readout 0 "$last" 0)" "three notches away over $column"
done
where=$(state_value button8 | cut -d' ' -f2-)
# shellcheck disable=SC2086
xdotool mousemove $where click 5 click 5
rect=$(state_value hexpane_rect)
read -r left top right bottom <<<"$rect"
xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 5
check label "$(readout 1 "$last" "$(byte_offset 1)")" "the wheel over the toolbar, then a notch"

click_button 6
check_exit "Close after the keys"
e2e_finish

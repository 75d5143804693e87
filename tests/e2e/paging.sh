#!/usr/bin/env bash
# Started with a file: page 0 shows; Forward and Back step and wrap around at both ends.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_file "$E2E_WORK/five-pages.bin" "$FIVE_PAGES_LENGTH")
last=$FIVE_PAGES_LAST_PAGE

start_viewer "$file" || e2e_finish
check rows "$LINES_PER_PAGE" "page 0 of the five pages"
check status "$(esc "$file")" "the status bar after the load"
check label "$(readout 0 "$last" 0)" "the loaded file's first byte"
first_rows=$(state_value row_texts)
case "$first_rows" in "$(offset_label 0),$(offset_label "$(byte_offset 0 1)")",*,"$(offset_label "$(byte_offset 0 "$LAST_LINE")")") ;; *) e2e_fail "page 0 labels: $first_rows" ;; esac

# Save as..., Cut and Paste are greyed out; the others work.
for id in 3 4 6 7 8 10 12; do
  case "$(state_value "button$id")" in enabled\ *) ;; *) e2e_fail "button $id: $(state_value "button$id")" ;; esac
done
for id in 5 9 11; do
  case "$(state_value "button$id")" in disabled\ *) ;; *) e2e_fail "button $id: $(state_value "button$id")" ;; esac
done

click_button 8
check label "$(readout 1 "$last" "$PAGE_SIZE")" "Forward from page 0"
check row_selected 0 "Forward selects row 0 before a pane had the focus"
case "$(state_value row_texts)" in "$(offset_label "$PAGE_SIZE")",*) ;; *) e2e_fail "page 1 labels: $(state_value row_texts)" ;; esac

click_button 7
check label "$(readout 0 "$last" 0)" "Back to page 0"
click_button 7
check label "$(readout "$last" "$last" "$(byte_offset "$last")")" "Back from page 0 wraps to the last page"
check rows "$FIVE_PAGES_LAST_PAGE_ROWS" "the last page holds 13 lines"
first_label=$(offset_label "$(byte_offset "$last")")
final_label=$(offset_label "$(byte_offset "$last" $((FIVE_PAGES_LAST_PAGE_ROWS - 1)))")
case "$(state_value row_texts)" in "$first_label",*,"$final_label") ;; *) e2e_fail "page $last labels: $(state_value row_texts)" ;; esac

click_button 8
check label "$(readout 0 "$last" 0)" "Forward from the last page wraps to page 0"
check rows "$LINES_PER_PAGE" "page 0 again"

# A click on a greyed-out button does nothing. The window handles its input in order, so once a
# click in HexPane after them has shown its byte, they have been handled too; the byte's page and
# position are then those of page 0, as before them. HexPane, since its digits all have one
# width: in CharPane a random byte can be a narrow glyph of a fallback face, and a click just
# inside its left edge can land in its right half, on the next byte.
for id in 5 9 11; do click_button "$id"; done
click_pane hex 7  # byte 2: its line's third pair
check label "$(readout 0 "$last" 2)" "a click in HexPane after clicks on the greyed-out buttons"
refresh_state
[ "$(state_value status)" = "$(esc "$file")" ] || e2e_fail "a greyed-out button changed the status bar"
[ "$(state_value rows)" = "$LINES_PER_PAGE" ] || e2e_fail "a greyed-out button changed the page: $(state_value rows) rows"
for id in 5 9 11; do
  case "$(state_value "button$id")" in disabled\ *) ;; *) e2e_fail "button $id after its click: $(state_value "button$id")" ;; esac
done

# About: a modal box over the window, which stays; OK goes back to the viewer.
click_button 12
if wait_box About; then
  case "$(box_value text)" in 'Orvane v. 1.05\n'?*'\n'?*) ;; *) e2e_fail "About text: $(box_value text)" ;; esac
  [ "$(box_value icon)" = information ] || e2e_fail "About icon: $(box_value icon)"
  [ "$(box_value viewer_window)" = 1 ] || e2e_fail "the window went with the About box"
  probe answer About || e2e_fail "could not answer the About box"
else
  e2e_fail "no About box"
fi
check rows "$LINES_PER_PAGE" "the page after the About box"

click_button 6
check_exit "Close after paging"
e2e_finish

#!/usr/bin/env bash
# Started with a file: page 0 shows; Forward and Back step and wrap around at both ends.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_file "$E2E_WORK/five-pages.bin" 2000)  # pages 0 to 4, the last with 208 bytes

start_viewer "$file" || e2e_finish
check rows 28 "page 0 of a 2000-byte file"
check status "$(esc "$file")" "the status bar after the load"
check label "$(readout 0 4 0)" "the loaded file's first byte"
first_rows=$(state_value row_texts)
case "$first_rows" in 00000000,00000010,*,000001B0) ;; *) e2e_fail "page 0 labels: $first_rows" ;; esac

# Save as..., Cut and Paste are greyed out; the others work.
for id in 3 4 6 7 8 10 12; do
  case "$(state_value "button$id")" in enabled\ *) ;; *) e2e_fail "button $id: $(state_value "button$id")" ;; esac
done
for id in 5 9 11; do
  case "$(state_value "button$id")" in disabled\ *) ;; *) e2e_fail "button $id: $(state_value "button$id")" ;; esac
done

click_button 8
check label "$(readout 1 4 448)" "Forward from page 0"
check row_selected 0 "Forward selects row 0 before a pane had the focus"
case "$(state_value row_texts)" in 000001C0,*) ;; *) e2e_fail "page 1 labels: $(state_value row_texts)" ;; esac

click_button 7
check label "$(readout 0 4 0)" "Back to page 0"
click_button 7
check label "$(readout 4 4 1792)" "Back from page 0 wraps to the last page"
check rows 13 "the last page holds 208 bytes"
case "$(state_value row_texts)" in 00000700,*,000007C0) ;; *) e2e_fail "page 4 labels: $(state_value row_texts)" ;; esac

click_button 8
check label "$(readout 0 4 0)" "Forward from the last page wraps to page 0"
check rows 28 "page 0 again"

# A click on a greyed-out button does nothing. The window handles its input in order, so once a
# click in HexPane after them has shown its byte, they have been handled too; the byte's page and
# position are then those of page 0, as before them. HexPane, since its digits all have one
# width: in CharPane a random byte can be a narrow glyph of a fallback face, and a click just
# inside its left edge can land in its right half, on the next byte.
for id in 5 9 11; do click_button "$id"; done
click_pane hex 7  # byte 2: its line's third pair
check label "$(readout 0 4 2)" "a click in HexPane after clicks on the greyed-out buttons"
refresh_state
[ "$(state_value status)" = "$(esc "$file")" ] || e2e_fail "a greyed-out button changed the status bar"
[ "$(state_value rows)" = 28 ] || e2e_fail "a greyed-out button changed the page: $(state_value rows) rows"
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
check rows 28 "the page after the About box"

click_button 6
check_exit "Close after paging"
e2e_finish

#!/usr/bin/env bash
# Clicks and keys in the panes, mirrored in the other pane, the offset column and the label; Tab
# and Shift+Tab; Copy from the pane that last had the focus.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_text_file "$E2E_WORK/five-pages.txt" "$FIVE_PAGES_LINES")
last=$FIVE_PAGES_LAST_PAGE
start_viewer "$file" || e2e_finish
check rows "$LINES_PER_PAGE" "page 0"
check focus offsetlist "the first focus"

probe set-clipboard untouched
click_button 10
check label "$(readout 0 "$last" 0)" "Copy before a pane had the focus"
copied=$(probe clipboard)
[ "$copied" = "clipboard=untouched" ] || e2e_fail "Copy before a pane had the focus: $copied"

for _ in 1 2 3; do click_button 8; done
check label "$(readout 3 "$last" "$(byte_offset 3)")" "three times Forward"

# Line 2, column 7 of page 3: the second digit of the line's third byte.
click_pane hex $((2 * HEX_LINE_POSITIONS + 7))
char_caret=$((2 * CHAR_LINE_POSITIONS + 2))
check char_sel "$char_caret $char_caret" "a click in HexPane mirrored in CharPane"
check row_selected 2 "the clicked line's row"
check label "$(readout 3 "$last" "$(byte_offset 3 2 2)")" "the clicked byte's position"
check focus hexpane "the click gives HexPane the focus"

# Line 1, column 5 of CharPane.
click_pane char $((CHAR_LINE_POSITIONS + 5))
hex_caret=$((HEX_LINE_POSITIONS + 3 * 5))
check hex_sel "$hex_caret $hex_caret" "a click in CharPane mirrored in HexPane"
check row_selected 1 "CharPane's line"
check label "$(readout 3 "$last" "$(byte_offset 3 1 5)")" "CharPane's byte"

press Right
check label "$(readout 3 "$last" "$(byte_offset 3 1 6)")" "Right arrow, mirrored on key-up"
hex_caret=$((HEX_LINE_POSITIONS + 3 * 6))
check hex_sel "$hex_caret $hex_caret" "Right arrow in HexPane"
press Down
check label "$(readout 3 "$last" "$(byte_offset 3 2 6)")" "Down arrow"
check row_selected 2 "Down arrow's row"

# Four characters selected with Shift. Tab in a pane changes nothing; Shift+Tab moves the focus to
# OffsetList, the only tab stop, and Copy still copies from CharPane, the pane that last had the
# focus. Line 2 of page 3 is file line 3 x LINES_PER_PAGE + 2, whose text begins with its number
# in five digits.
line_text=$(printf '%05d' $((3 * LINES_PER_PAGE + 2)))
caret=$((2 * CHAR_LINE_POSITIONS + 6))
selected="$((caret - 4)) $caret"
press shift+Left shift+Left shift+Left shift+Left
check char_sel "$selected" "Shift+Left four times"
press Tab
check focus charpane "Tab in a pane"
check char_sel "$selected" "Tab leaves the pane's selection"
press shift+Tab
check focus offsetlist "Shift+Tab from a pane"
probe set-clipboard untouched
click_button 10
copied=$(probe clipboard)
expected="clipboard=${line_text:2:3}a"
[ "$copied" = "$expected" ] || e2e_fail "Copy after Shift+Tab: $copied, expected $expected"
press Tab
check focus offsetlist "Tab in OffsetList keeps the focus on the only tab stop"

# A click into OffsetList after work in a pane: Copy still copies from that pane. Line 0 of
# page 3 is file line 3 x LINES_PER_PAGE.
line_text=$(printf '%05d' $((3 * LINES_PER_PAGE)))
click_pane char 2
press shift+Right shift+Right shift+Right
check char_sel "2 5" "three characters selected in CharPane"
rect=$(state_value offsetlist_rect)
xdotool mousemove $(($(cut -d' ' -f1 <<<"$rect") + 20)) $(($(cut -d' ' -f2 <<<"$rect") + 40)) click 1
check focus offsetlist "a click into OffsetList"
probe set-clipboard untouched
click_button 10
copied=$(probe clipboard)
expected="clipboard=${line_text:2:3}"
[ "$copied" = "$expected" ] || e2e_fail "Copy after a click into OffsetList: $copied, expected $expected"

click_button 6
check_exit "Close after the selection checks"
e2e_finish

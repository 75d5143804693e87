#!/usr/bin/env bash
# Started with a file, the viewer puts the page on the screen: each pane shows one line of ink for
# every row of the offset column, HexPane's in both pair colours, and each row's label stands
# beside its line; after each step the new page's. Read from the screen, as the user sees it, in
# the real start-up's order of events; run at 96 pixels per inch and at 144.
. "$(dirname "$0")/e2e_lib.sh"

# check_beside LINES DESCRIPTION: the screen shows LINES bands of the labels' ink and LINES of
# HexPane's lines, and row L's beside line L's: overlapping it, and as far below it as row 0's ink
# is below line 0's, give or take a pixel (the two fonts put their ink at depths of their own).
# The screen may still be catching up with a repaint, so it is read until it shows that or for 10 s.
check_beside() {
  local lines=$1 what=$2 fault deadline=$((SECONDS + 10))
  until fault=$(rows_beside_lines "$lines"); do
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "$what: $fault"
      return 1
    fi
    sleep 0.2
  done
}

# rows_beside_lines LINES: true when the screen shows the rows beside their lines; else prints what
# it shows wrong.
rows_beside_lines() {
  local lines=$1 shown i row_top row_bottom line_top line_bottom depth drift
  local -a rows hex
  shown=$(probe bands)
  read -ra rows <<<"$(sed -n 's/^list_bands=//p' <<<"$shown")"
  read -ra hex <<<"$(sed -n 's/^hex_bands=//p' <<<"$shown")"
  if [ "${#rows[@]}" -ne "$lines" ] || [ "${#hex[@]}" -ne "$lines" ]; then
    echo "${#rows[@]} bands of labels (${rows[*]}) and ${#hex[@]} of lines (${hex[*]})" \
      "for $lines lines"
    return 1
  fi
  for ((i = 0; i < lines; i++)); do
    row_top=${rows[i]%-*} row_bottom=${rows[i]#*-}
    line_top=${hex[i]%-*} line_bottom=${hex[i]#*-}
    [ "$i" -eq 0 ] && depth=$((row_top - line_top))
    drift=$((row_top - line_top - depth))
    if [ "${drift#-}" -gt 1 ] || [ "$row_top" -ge "$line_bottom" ] ||
      [ "$line_top" -ge "$row_bottom" ]; then
      echo "row $i's ink at $row_top to $row_bottom, its line's at $line_top to $line_bottom"
      return 1
    fi
  done
}

page_lines=$LINES_PER_PAGE
short_lines=10
file=$(make_text_file "$E2E_WORK/lines.txt" $((page_lines + short_lines)))  # pages 0 and 1

start_viewer "$file" || e2e_finish
check_ink "$page_lines" "page 0 after start-up"
check_beside "$page_lines" "page 0 after start-up"
click_button 8
check_ink "$short_lines" "Forward to the page of $short_lines lines"
check_beside "$short_lines" "Forward to the page of $short_lines lines"
click_button 8
check_ink "$page_lines" "Forward wraps to page 0"
check_beside "$page_lines" "Forward wraps to page 0"
click_button 7
check_ink "$short_lines" "Back wraps to the last page"
check_beside "$short_lines" "Back wraps to the last page"

click_button 6
check_exit "Close after the steps"
e2e_finish

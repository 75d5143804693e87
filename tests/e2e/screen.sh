#!/usr/bin/env bash
# Started with a file, the viewer puts the page on the screen: each pane shows one line of ink for
# every row of the offset column, HexPane's in both pair colours; after each step the new page's.
# Read from the screen, as the user sees it, in the real start-up's order of events.
. "$(dirname "$0")/e2e_lib.sh"

page_lines=$LINES_PER_PAGE
short_lines=10
file=$(make_text_file "$E2E_WORK/lines.txt" $((page_lines + short_lines)))  # pages 0 and 1

start_viewer "$file" || e2e_finish
check_ink "$page_lines" "page 0 after start-up"
click_button 8
check_ink "$short_lines" "Forward to the page of $short_lines lines"
click_button 8
check_ink "$page_lines" "Forward wraps to page 0"
click_button 7
check_ink "$short_lines" "Back wraps to the last page"

click_button 6
check_exit "Close after the steps"
e2e_finish

#!/usr/bin/env bash
# The file named on the command line: a quoted path with spaces, the same path unquoted, a
# directory, an empty file and no argument at all.
. "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$E2E_WORK/with spaces"
spaced=$(make_file "$E2E_WORK/with spaces/a file.bin" $((PAGE_SIZE + 152)))
directory=$(winepath -w "$E2E_WORK" 2>/dev/null)
: >"$E2E_WORK/empty.bin"
empty=$(winepath -w "$E2E_WORK/empty.bin" 2>/dev/null)
exe=$(winepath -w "$E2E_EXE" 2>/dev/null)

# Wine quotes an argument with spaces when it builds the command line.
start_viewer "$spaced" || e2e_finish
check status "$(esc "$spaced")" "a quoted path with spaces"
check rows "$LINES_PER_PAGE" "a quoted path with spaces shows page 0"
click_button 6
check_exit "Close with a quoted path"

# Unquoted, only the text up to the first space arrives, which names nothing.
start_viewer_with_line "\"$exe\" $spaced" || e2e_finish
check rows 0 "an unquoted path with spaces"
check status "" "an unquoted path with spaces"
check hex_text "" "an unquoted path with spaces"
click_button 6
check_exit "Close with an unquoted path"

# A tab after the program's name separates nothing.
start_viewer_with_line "\"$exe\"	\"$spaced\"" || e2e_finish
check rows 0 "a tab before the argument"
check status "" "a tab before the argument"
click_button 6
check_exit "Close with a tab before the argument"

start_viewer "$directory" || e2e_finish
check rows 0 "a directory"
check status "" "a directory"
check char_text "" "a directory"
click_button 6
check_exit "Close with a directory"

start_viewer "$empty" || e2e_finish
check status "$(esc "$empty")" "an empty file passes the existence test"
click_button 6
check_exit "Close with an empty file"

start_viewer || e2e_finish
check rows 0 "no argument"
check status "" "no argument"
check label "$(start_up_readout)" "no argument"
click_button 6
check_exit "Close with no argument"
e2e_finish

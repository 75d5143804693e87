#!/usr/bin/env bash
# Names that code page 1252 cannot hold, on the command line as a user gives it and dropped on the
# window from the X side as a file manager drops them, and typed into the Open dialog: "ａ.bin"
# (the fullwidth a) beside "a.bin" shows its own bytes, never those of "a.bin"; a CJK and an emoji
# name open; the status bar names the file shown (its short form, which names the same file).
. "$(dirname "$0")/e2e_lib.sh"

make_marked_file "$E2E_WORK/a.bin" PLAIN-A 1
make_marked_file "$E2E_WORK/ａ.bin" FULLWIDTH-A 2
make_marked_file "$E2E_WORK/日本語.bin" CJK-NAME 3
make_marked_file "$E2E_WORK/smile 😀.bin" EMOJI-NAME 4

# The Unix file that the status bar's Windows path names.
status_file() { winepath -u "$(state_value status)" 2>/dev/null; }

# check_shown FILE MARKER LINES HOW: the window shows FILE, whose first line reads MARKER.
check_shown() {
  local file=$1 marker=$2 lines=$3 how=$4 text
  check rows "$lines" "$file $how"
  text=$(state_value char_text)
  [ "${text#"$marker"}" != "$text" ] || e2e_fail "$file $how: the character pane shows '$text'"
  [ "$(status_file)" = "$E2E_WORK/$file" ] ||
    e2e_fail "$file $how: the status bar reads '$(state_value status)', naming '$(status_file)'"
}

names=("ａ.bin:FULLWIDTH-A:2" "日本語.bin:CJK-NAME:3" "smile 😀.bin:EMOJI-NAME:4")

for name in "${names[@]}"; do
  IFS=: read -r file marker lines <<<"$name"
  start_viewer "$(winepath -w "$E2E_WORK/$file" 2>/dev/null)" || e2e_finish
  check_shown "$file" "$marker" "$lines" "named on the command line"
  click_button 6
  check_exit "Close after $file"
done

# Dropped in the middle of the hex pane, one after the other, "a.bin" first.
start_viewer || e2e_finish
for name in "a.bin:PLAIN-A:1" "${names[@]}"; do
  IFS=: read -r file marker lines <<<"$name"
  drop_file "$E2E_WORK/$file"
  check_shown "$file" "$marker" "$lines" "dropped"
done
click_button 6
check_exit "Close after the drops"

# Typed into the Open dialog with real keys, each after the other in one run. The viewer reads
# them only once they are all sent, as on a loaded machine: each must still arrive as typed.
open_typed() {
  click_button 4
  E2E_HOLD=$E2E_PID answer_open "$1" || { e2e_fail "the Open dialog did not take $1"; return 1; }
}

start_viewer || e2e_finish
for name in "a.bin:PLAIN-A:1" "${names[@]}"; do
  IFS=: read -r file marker lines <<<"$name"
  open_typed "$(winepath -w "$E2E_WORK/$file" 2>/dev/null)" || continue
  check_shown "$file" "$marker" "$lines" "typed into the Open dialog"
done
click_button 6
check_exit "Close after the Open dialogs"
e2e_finish

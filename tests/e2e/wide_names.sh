#!/usr/bin/env bash
# Names that code page 1252 cannot hold, on the command line as a user gives it: "ａ.bin" (the
# fullwidth a) beside "a.bin" shows its own bytes, never those of "a.bin"; a CJK and an emoji name
# open; the status bar names the file shown (its short form, which names the same file).
. "$(dirname "$0")/e2e_lib.sh"

printf 'PLAIN-A.........' >"$E2E_WORK/a.bin"
printf 'FULLWIDTH-A.....%.0s' 1 2 >"$E2E_WORK/ａ.bin"
printf 'CJK-NAME........%.0s' 1 2 3 >"$E2E_WORK/日本語.bin"
printf 'EMOJI-NAME......%.0s' 1 2 3 4 >"$E2E_WORK/smile 😀.bin"

# The Unix file that the status bar's Windows path names.
status_file() { winepath -u "$(state_value status)" 2>/dev/null; }

for name in "ａ.bin:FULLWIDTH-A:2" "日本語.bin:CJK-NAME:3" "smile 😀.bin:EMOJI-NAME:4"; do
  file=${name%%:*}
  rest=${name#*:}
  marker=${rest%%:*}
  lines=${rest#*:}
  start_viewer "$(winepath -w "$E2E_WORK/$file" 2>/dev/null)" || e2e_finish
  check rows "$lines" "$file named on the command line"
  text=$(state_value char_text)
  [ "${text#"$marker"}" != "$text" ] || e2e_fail "$file: the character pane shows '$text'"
  [ "$(status_file)" = "$E2E_WORK/$file" ] ||
    e2e_fail "$file: the status bar reads '$(state_value status)', naming '$(status_file)'"
  click_button 6
  check_exit "Close after $file"
done
e2e_finish

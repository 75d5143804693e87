#!/usr/bin/env bash
# The device-name rule on characters, in the real exe under code pages other than 1252: the bytes
# that are the superscripts one to three in 1252 are letters in 1250 and 1251, so "COMą.txt" and
# "LPTі.txt" are plain files there and are shown; "COM¹.txt" is the port COM1 on Windows under
# every code page (Wine makes it a plain file), and nothing is shown for it.
. "$(dirname "$0")/e2e_lib.sh"

make_marked_file "$E2E_WORK/COMą.txt" PLAIN-FILE 2
make_marked_file "$E2E_WORK/LPTі.txt" PLAIN-FILE 2
make_marked_file "$E2E_WORK/COM¹.txt" THE-PORT 1

# LANG CODE_PAGE FILE ROWS: FILE named on the command line under LANG shows ROWS lines.
for run in "pl_PL.UTF-8 1250 COMą.txt 2" "ru_RU.UTF-8 1251 LPTі.txt 2" \
  "pl_PL.UTF-8 1250 COM¹.txt 0" "C.UTF-8 1252 COM¹.txt 0"; do
  read -r lang page file rows <<<"$run"
  path=$(winepath -w "$E2E_WORK/$file" 2>/dev/null)
  LANG=$lang LC_ALL=$lang start_viewer "$path" || e2e_finish
  check rows "$rows" "$file under code page $page"
  if [ "$rows" = 0 ]; then
    check status "" "$file under code page $page"
  else
    text=$(state_value char_text)
    [ "${text#PLAIN-FILE}" != "$text" ] || e2e_fail "$file under $page: the pane shows '$text'"
  fi
  click_button 6
  check_exit "Close after $file under code page $page"
done
e2e_finish

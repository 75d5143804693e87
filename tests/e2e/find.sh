#!/usr/bin/env bash
# Find with real keys and the real dialog: Ctrl+F, typing, Return; F3 and Shift+F3 move on and
# back; a text not in the file is said so; hex bytes with a digit missing keep the dialog open with
# the reason; Greek pasted in is found in UTF-8; Esc stops a search half-way through a large file
# with nothing changed, a file dropped during one stops it and is shown, and the close box during
# one ends the viewer with exit code 0.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_text_file "$E2E_WORK/five-pages.txt" "$FIVE_PAGES_LINES")
last=$FIVE_PAGES_LAST_PAGE

# The selections of the bytes FIRST to END - 1 of page PAGE in both panes, and the readout of its
# end: what a hit shows, lines and columns counted by the tests' page.
hit_shows() {
  local page=$1 first=$2 end=$3 what=$4 line column end_line end_column
  line=$((first / BYTES_PER_LINE)); column=$((first % BYTES_PER_LINE))
  end_line=$((end / BYTES_PER_LINE)); end_column=$((end % BYTES_PER_LINE))
  # A hit that ends with its line ends there, ahead of the line's paragraph end.
  if [ "$end_column" = 0 ] && [ "$end" -gt "$first" ]; then
    end_line=$((end_line - 1)); end_column=$BYTES_PER_LINE
  fi
  check char_sel "$((line * CHAR_LINE_POSITIONS + column)) $((end_line * CHAR_LINE_POSITIONS + end_column))" "$what: CharPane"
  check hex_sel "$((line * HEX_LINE_POSITIONS + 3 * column)) $((end_line * HEX_LINE_POSITIONS + 3 * end_column))" "$what: HexPane"
  check label "$(readout "$page" "$last" "$(($(byte_offset "$page") + end))")" "$what: the readout"
}

# Waits for the Find dialog (its first line reads "Find what:"), moves the pointer into it, where
# the keys go, and types TEXT over what its edit box holds.
type_into_find() {
  local text=$1 rect x y
  for _ in $(seq 1 100); do
    wait_box Find 30 && [ "$(box_value text)" = "Find what:" ] && break
    sleep 0.1
  done
  if [ "$(box_value text)" != "Find what:" ]; then
    e2e_fail "no Find dialog"
    return 1
  fi
  rect=$(box_value rect)
  x=$(cut -d' ' -f1 <<<"$rect"); y=$(cut -d' ' -f2 <<<"$rect")
  xdotool mousemove $((x + 30)) $((y + 40))
  xdotool key ctrl+a
  xdotool type --delay 20 "$text"
  for _ in $(seq 1 100); do
    E2E_BOX=$(probe box Find) && [ "$(box_value edit)" = "$text" ] && return 0
    sleep 0.1
  done
  e2e_fail "the Find dialog's edit box reads '$(box_value edit)' after typing '$text'"
  return 1
}

# The last line of text of the dialog the probe read last: where the Find dialog says what is
# wrong with what was typed.
last_text() {
  local texts
  texts=$(box_value texts)
  echo "${texts##*|}"
}

# Waits until no window captioned TITLE is shown.
wait_gone() {
  for _ in $(seq 1 100); do
    probe box "$1" >/dev/null || return 0
    sleep 0.2
  done
  e2e_fail "the window '$1' stays"
  return 1
}

start_viewer "$file" || e2e_finish
click_pane char 5
check focus charpane "a click in CharPane"

# Line 100 begins "00100": its page, and the byte of that page it starts at.
page100=$((100 / LINES_PER_PAGE))
line100=$(($(byte_offset 0 100) - $(byte_offset "$page100")))
press ctrl+f
type_into_find 00100 && xdotool key Return
wait_gone Find
hit_shows "$page100" "$line100" $((line100 + 5)) "the hit of 00100"
check focus charpane "the focus after the hit"

# "ijk" follows the five digits and eight letters of every line: the next one after the hit, the
# one after that, and back.
ijk=$((line100 + 13))
press ctrl+f
type_into_find ijk && xdotool key Return
hit_shows "$page100" "$ijk" $((ijk + 3)) "the next ijk"
press F3
hit_shows "$page100" $((ijk + BYTES_PER_LINE)) $((ijk + BYTES_PER_LINE + 3)) "F3"
press shift+F3
hit_shows "$page100" "$ijk" $((ijk + 3)) "Shift+F3"

# A text that is not there: said so, and nothing changes.
press ctrl+f
if wait_box Find && [ "$(box_value edit)" = ijk ]; then :; else
  e2e_fail "the Find dialog does not hold the last text: '$(box_value edit)'"
fi
type_into_find zzz && xdotool key Return
for _ in $(seq 1 100); do
  wait_box Find && [ "$(box_value text)" = 'Can'"'"'t find "zzz".' ] && break
  sleep 0.2
done
[ "$(box_value text)" = 'Can'"'"'t find "zzz".' ] || e2e_fail "no hit: the box reads '$(box_value text)'"
probe answer Find
wait_gone Find
hit_shows "$page100" "$ijk" $((ijk + 3)) "after no hit"

# Hex bytes: Tab to Hex and Space to tick it; one digit missing keeps the dialog open and says so.
press ctrl+f
type_into_find "30 30 31 32 3"
xdotool key Tab space shift+Tab Return
for _ in $(seq 1 50); do
  E2E_BOX=$(probe box Find) && [ -n "$(last_text)" ] && break
  sleep 0.2
done
[ "$(last_text)" = "Each byte takes two hex digits, as in 4D 5A 90." ] ||
  e2e_fail "hex with a digit missing: the dialog says '$(last_text)'"
type_into_find "30 30 31 32 30" && xdotool key Return
wait_gone Find
# "00120" begins line 120.
page120=$((120 / LINES_PER_PAGE))
line120=$(($(byte_offset 0 120) - $(byte_offset "$page120")))
hit_shows "$page120" "$line120" $((line120 + 5)) "the hit of the hex bytes 30 30 31 32 30"

# Esc in the dialog changes nothing.
press ctrl+f
type_into_find 00000 && xdotool key Escape
wait_gone Find
hit_shows "$page120" "$line120" $((line120 + 5)) "after Esc in the dialog"
press alt+F4
check_exit "Alt+F4 after the searches"

# Greek pasted into the dialog from another program's copy, looked for in UTF-8, which the list's
# first letter chooses three Tabs on from the edit box, past Hex and Match case.
greek_file="$E2E_WORK/greek.txt"
greek=κόσμος
{ text_line 0; text_line 1; printf '%s' "$greek"; text_line 3; } >"$greek_file"
start_viewer "$(winepath -w "$greek_file" 2>/dev/null)" || e2e_finish
python3 "$(dirname "$0")/x_clipboard.py" "$greek" 60 >"$E2E_WORK/clipboard.out" &
clipboard_pid=$!
for _ in $(seq 1 50); do grep -q ready "$E2E_WORK/clipboard.out" && break; sleep 0.1; done
press ctrl+f
type_into_find x
xdotool key ctrl+a ctrl+v
pasted=
for _ in $(seq 1 50); do
  E2E_BOX=$(probe box Find) && pasted=$(box_value edit_utf8) && [ "$pasted" = "$greek" ] && break
  sleep 0.1
done
if [ "$pasted" = "$greek" ]; then
  xdotool key Tab Tab Tab u Return
  wait_gone Find
  last=0 hit_shows 0 $((2 * BYTES_PER_LINE)) $((2 * BYTES_PER_LINE + 12)) "$greek in UTF-8"
else
  e2e_fail "the Find dialog's edit box reads '$pasted' after pasting $greek"
fi
kill "$clipboard_pid" 2>/dev/null
wait "$clipboard_pid" 2>/dev/null
press alt+F4
check_exit "Alt+F4 after the Greek text"

# A sparse file of 2^40 zero bytes, which no search gets through in the time it takes to look,
# the only hit at its very end: Esc half-way shows nothing of it.
large="$E2E_WORK/large.bin"
large_length=$((1 << 40))
truncate -s "$large_length" "$large"
printf 'end' | dd of="$large" bs=1 seek=$((large_length - 3)) conv=notrunc status=none
start_viewer "$(winepath -w "$large" 2>/dev/null)" || e2e_finish
click_pane hex 0
check label "$(readout 0 "$((large_length / PAGE_SIZE))" 0)" "the large file's first byte"
press ctrl+f
type_into_find end && xdotool key Return
if wait_box Searching 30; then
  case "$(box_value text)" in
    "Searching the file: "*" %") ;;
    *) e2e_fail "the progress reads '$(box_value text)'" ;;
  esac
  # Its second line: the bytes searched so far, of the file's 2^40.
  searched=$(box_value texts | cut -d'|' -f2)
  [[ "$searched" =~ ^[1-9][0-9]{0,2}(,[0-9]{3})*\ of\ 1,099,511,627,776\ bytes$ ]] ||
    e2e_fail "the progress's bytes read '$searched'"
  press Escape
  wait_gone Searching
else
  e2e_fail "no progress during a search of 2^40 bytes"
fi
check label "$(readout 0 "$((large_length / PAGE_SIZE))" 0)" "after Esc during the search"
check hex_sel "0 0" "HexPane after Esc during the search"
probe box Find >/dev/null && e2e_fail "a message after Esc during the search"

# A file dropped from the X side during a search stops it, nothing shown of the search, and is
# then shown as any dropped file.
press ctrl+f
type_into_find end && xdotool key Return
if wait_box Searching 30; then
  drop_file "$E2E_WORK/five-pages.txt"
  wait_gone Searching
else
  e2e_fail "no progress during the search before the drop"
fi
check status "$(esc "$file")" "a file dropped during a search"
check label "$(readout 0 "$last" 0)" "a file dropped during a search"
probe box Find >/dev/null && e2e_fail "a message after a drop during the search"
press alt+F4
check_exit "Alt+F4 after the drop"

# The close box during a search ends the viewer with exit code 0. As in exit.sh, Wine draws the
# caption itself for this one start.
wm_key='HKCU\Software\Wine\AppDefaults\orvane.exe\X11 Driver'
trap 'wine reg delete "$wm_key" /f >/dev/null 2>&1; e2e_cleanup' EXIT
wine reg add "$wm_key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
start_viewer "$(winepath -w "$large" 2>/dev/null)"
wine reg delete "$wm_key" /f >/dev/null 2>&1
trap e2e_cleanup EXIT
press ctrl+f
type_into_find end && xdotool key Return
if wait_box Searching 30; then
  where=$(probe close-box)
  if [ -n "$where" ]; then
    # shellcheck disable=SC2086
    xdotool mousemove $where click 1
  else
    e2e_fail "no close box found"
  fi
else
  e2e_fail "no progress during the search before the close box"
fi
check_exit "the close box during a search"
e2e_finish

#!/usr/bin/env bash
# The Inspector with real keys and clicks: Ctrl+I opens it owned by the window, on the screen,
# with its text in ink, the keys left with the viewer, which goes on working while the Inspector
# follows; Ctrl+I closes it and opens it again where it was; in it, Esc and Alt+F4 close it and
# Shift+End and Ctrl+C copy a value.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_text_file "$E2E_WORK/five-pages.txt" "$FIVE_PAGES_LINES")

inspector_value() { sed -n "s/^$1=//p" <<<"$E2E_INSPECTOR" | head -1; }
# inspector_check KEY EXPECTED DESCRIPTION: waits until the probe reads EXPECTED for KEY.
inspector_check() {
  local deadline=$((SECONDS + 10))
  while :; do
    E2E_INSPECTOR=$(probe inspector)
    [ "$(inspector_value "$1")" = "$2" ] && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "$3: $1 is '$(inspector_value "$1")', expected '$2'"
      return 1
    fi
    sleep 0.2
  done
}
# The Inspector's first line, which names the selection's first byte.
first_byte_text() { printf 'First byte: 0x%X (%d)\\r\\n' "$1" "$1"; }
inspector_first_line() {
  local deadline=$((SECONDS + 10)) text
  while :; do
    E2E_INSPECTOR=$(probe inspector)
    text=$(inspector_value inspector_text)
    [[ "$text" == "$(first_byte_text "$1")"* ]] && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "$2: the Inspector shows '${text:0:60}...', expected it to start with '$(first_byte_text "$1")'"
      return 1
    fi
    sleep 0.2
  done
}
# The screen shows as many lines of ink in the Inspector as its text has lines.
inspector_ink_whole() {
  local deadline=$((SECONDS + 10)) text lines
  while :; do
    E2E_INSPECTOR=$(probe inspector)
    text=$(inspector_value inspector_text)
    lines=$(grep -o '\\r\\n' <<<"$text" | wc -l)
    [ "$lines" -gt 0 ] && [ "$(inspector_value inspector_ink)" = "$lines" ] && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "$1: the screen shows $(inspector_value inspector_ink) lines of ink in the Inspector for $lines lines of text"
      return 1
    fi
    sleep 0.2
  done
}
# Moves the pointer into the Inspector's text box and clicks there.
click_inspector() {
  local left top right bottom
  E2E_INSPECTOR=$(probe inspector)
  read -r left top right bottom <<<"$(inspector_value inspector_box_rect)"
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

start_viewer "$file" || e2e_finish
inspector_check inspector 0 "before Ctrl+I"
# A click on byte 3 of line 2 of the hex pane.
byte=$((2 * BYTES_PER_LINE + 3))
click_pane hex $((2 * HEX_LINE_POSITIONS + 3 * 3))
check focus hexpane "a click in the hex pane"
press ctrl+i
inspector_check inspector 1 "Ctrl+I"
inspector_check inspector_caption Inspector "its caption"
inspector_check inspector_owned 1 "its owner"
inspector_first_line "$byte" "the clicked byte"
check focus hexpane "the keys stay with the pane"
inspector_ink_whole "after Ctrl+I"
screen_size=$(xdpyinfo 2>/dev/null | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
read -r screen_width screen_height <<<"$screen_size"
read -r left top right bottom <<<"$(inspector_value inspector_rect)"
if [ -z "$screen_width" ] || [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "$screen_width" ] ||
  [ "$bottom" -gt "$screen_height" ]; then
  e2e_fail "the Inspector stands at $left $top $right $bottom, off a screen of $screen_size"
fi
where=$(inspector_value inspector_rect)

# The viewer goes on working, and the Inspector follows it.
press Next
check label "$(readout 1 "$FIVE_PAGES_LAST_PAGE" "$(byte_offset 1)")" "PageDown with the Inspector open"
inspector_first_line "$(byte_offset 1)" "PageDown"
click_pane char $((5 * CHAR_LINE_POSITIONS + 4))
inspector_first_line "$(($(byte_offset 1) + 5 * BYTES_PER_LINE + 4))" "a click in the character pane"
inspector_ink_whole "after a click in the character pane"

press ctrl+i
inspector_check inspector 0 "Ctrl+I again"
press ctrl+i
inspector_check inspector 1 "Ctrl+I once more"
inspector_check inspector_rect "$where" "it opens again where it was"

# In it: Esc closes it, and the keys go back to the pane.
click_inspector
check focus inspector "a click in the Inspector"
xdotool key Escape
inspector_check inspector 0 "Esc in the Inspector"
check focus charpane "the focus back in the pane after Esc in the Inspector"

# Shift+End from the start of its first line and Ctrl+C copy the first line's value.
press ctrl+i
inspector_check inspector 1 "Ctrl+I after Esc"
click_inspector
check focus inspector "a click in the Inspector again"
probe set-clipboard before >/dev/null
xdotool key ctrl+Home shift+End ctrl+c
expected=$(first_byte_text "$(($(byte_offset 1) + 5 * BYTES_PER_LINE + 4))")
expected=${expected%\\r\\n}
deadline=$((SECONDS + 10))
until [ "$(probe clipboard)" = "clipboard=$expected" ]; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    e2e_fail "Ctrl+C in the Inspector: the clipboard holds '$(probe clipboard)', expected '$expected'"
    break
  fi
  sleep 0.2
done

# Alt+F4 in it closes the Inspector, not the viewer.
xdotool key alt+F4
inspector_check inspector 0 "Alt+F4 in the Inspector"
sleep 1
check window 1 "the viewer after Alt+F4 in the Inspector"
check visible 1 "the viewer's window after Alt+F4 in the Inspector"
e2e_finish

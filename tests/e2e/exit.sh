#!/usr/bin/env bash
# Every way out ends the process with exit code 0: the Close button, the close box, Alt+F4, and
# the error box when RICHED20.DLL is missing.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_file "$E2E_WORK/page.bin" 448)

start_viewer "$file" || e2e_finish
click_button 6
check_exit "the Close button"

# Under Xvfb no window manager draws a caption, so the close box is what it sends:
# WM_SYSCOMMAND with SC_CLOSE.
start_viewer "$file" || e2e_finish
probe close-box || e2e_fail "no window for the close box"
check_exit "the close box"

start_viewer "$file" || e2e_finish
press alt+F4
check_exit "Alt+F4"

# The library is taken away from this one process only.
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}riched20=d" wine "$E2E_EXE" "$file" >/dev/null 2>&1 &
E2E_PID=$!
if wait_box Error; then
  [ "$(box_value text)" = "Couldn't load RICHED20.DLL" ] || e2e_fail "error box text: $(box_value text)"
  [ "$(box_value icon)" = error ] || e2e_fail "error box icon: $(box_value icon)"
  [ "$(box_value owned)" = 0 ] || e2e_fail "the error box has an owner"
  [ "$(box_value viewer_window)" = 0 ] || e2e_fail "a window was made without the library"
  probe answer Error || e2e_fail "could not answer the error box"
else
  e2e_fail "no error box without RICHED20.DLL"
fi
check_exit "the missing library"
e2e_finish

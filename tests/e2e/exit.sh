#!/usr/bin/env bash
# Every way out ends the process with exit code 0: the Close button, the close box, Alt+F4, and
# the error box when RICHED20.DLL is missing.
. "$(dirname "$0")/e2e_lib.sh"

file=$(make_file "$E2E_WORK/page.bin" "$PAGE_SIZE")

start_viewer "$file" || e2e_finish
click_button 6
check_exit "the Close button"

# Under Xvfb no window manager draws a caption; told that there is none, Wine draws the caption
# with its close box itself. The setting is for orvane.exe in this prefix only and goes again
# right after.
wm_key='HKCU\Software\Wine\AppDefaults\orvane.exe\X11 Driver'
trap 'wine reg delete "$wm_key" /f >/dev/null 2>&1; e2e_cleanup' EXIT
wine reg add "$wm_key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
start_viewer "$file"
wine reg delete "$wm_key" /f >/dev/null 2>&1
trap e2e_cleanup EXIT
where=$(probe close-box)
if [ -n "$where" ]; then
  # shellcheck disable=SC2086
  xdotool mousemove $where click 1
else
  e2e_fail "no close box found"
fi
check_exit "the close box"

start_viewer "$file" || e2e_finish
press alt+F4
check_exit "Alt+F4"

# The library is taken away from this one process only.
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}riched20=d" wine "$E2E_EXE" "$file" >>"$E2E_VIEWER_LOG" 2>&1 &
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

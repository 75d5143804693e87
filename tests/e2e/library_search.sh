#!/usr/bin/env bash
# No library is taken from the viewer's folder or the current folder: a riched20.dll planted in
# both, which leaves a mark when loaded, stays unloaded under Windows' own search order (native
# first), and the file is shown. Arguments: the viewer's exe, the probe's exe, the planted library.
. "$(dirname "$0")/e2e_lib.sh"

plant=$3
mark=planted-library-loaded
app="$E2E_WORK/download"
current="$E2E_WORK/current"
mkdir -p "$app" "$current"
cp "$E2E_EXE" "$app/orvane.exe"
cp "$plant" "$app/riched20.dll"
cp "$plant" "$current/riched20.dll"
file=$(make_file "$E2E_WORK/page.bin" "$PAGE_SIZE")
search_order="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}riched20=n,b"

# The plant is sound: a program that loads it by its path gets the mark.
WINEDLLOVERRIDES=$search_order wine regsvr32 /s "$(winepath -w "$current/riched20.dll" 2>/dev/null)" \
  >/dev/null 2>&1
if [ -e "$current/$mark" ]; then
  rm -f "$current/$mark"
else
  e2e_fail "the planted library leaves no mark when it is loaded"
fi

E2E_EXE="$app/orvane.exe"
cd "$current" || exit 1
WINEDLLOVERRIDES=$search_order start_viewer "$file"
check status "$(esc "$file")" "the file is shown"
check rows "$LINES_PER_PAGE" "the file's first page"
if wait_box Error 1; then
  e2e_fail "an error box: $(box_value text)"
  probe answer Error
fi
for folder in "$app" "$current"; do
  [ -e "$folder/$mark" ] && e2e_fail "the riched20.dll in $folder was loaded"
done
click_button 6
check_exit "Close"
e2e_finish

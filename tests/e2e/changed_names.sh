#!/usr/bin/env bash
# Names that Win32 changes on the way to a plain path's file, with the real exe: "a.bin." and
# "b.bin " beside "a.bin" and "b.bin", and a file whose path has 313 characters, named on the
# command line, show their own bytes, and so does the deep file dropped from the X side (Wine's
# drop, like winepath, hands over a name without its trailing dot or space, so that only the
# in-process tests can drop one). Under code page 932, where the second byte of "表"
# is a backslash, a file named "表.bin" and a program named "表.exe" start Open in their folders,
# and a file named "表" alone is a file shown, in which Go to asks for an offset.
. "$(dirname "$0")/e2e_lib.sh"

make_marked_file "$E2E_WORK/a.bin" PLAIN-A 1
make_marked_file "$E2E_WORK/a.bin." DOTTED-A 2
make_marked_file "$E2E_WORK/b.bin" PLAIN-B 1
make_marked_file "$E2E_WORK/b.bin " SPACED-B 3

# deep_folder BASE LENGTH: folders inside BASE until the innermost one's Windows path has LENGTH
# characters; prints its Unix path.
deep_folder() {
  local folder=$1 windows room i=0
  mkdir -p "$folder"
  windows=$(winepath -w "$folder" 2>/dev/null)
  [ -n "$windows" ] || { e2e_fail "no Windows path for $folder"; return 1; }
  # Every part added is ASCII, as long in the Windows path as in the Unix one.
  local length=${#windows}
  while room=$(($2 - length - 1)) && [ "$room" -gt 0 ]; do
    if [ "$room" -gt 40 ]; then
      part="folder $i of a long path"
    else
      part=$(printf 'f%.0s' $(seq 1 "$room"))
    fi
    folder="$folder/$part"
    length=$((length + 1 + ${#part}))
    i=$((i + 1))
  done
  mkdir -p "$folder"
  echo "$folder"
}
deep=$(deep_folder "$E2E_WORK/deep" $((313 - 9)))
make_marked_file "$deep/deep.bin" DEEP 4

# The Windows path of a file inside E2E_WORK, made here: winepath drops a trailing dot or space and
# cuts a path at MAX_PATH.
E2E_WORK_WINDOWS=$(winepath -w "$E2E_WORK" 2>/dev/null)
windows_path() {
  local inside=${1#"$E2E_WORK"/}
  echo "$E2E_WORK_WINDOWS\\${inside//\//\\}"
}
deep_windows=$(windows_path "$deep/deep.bin")
[ ${#deep_windows} = 313 ] || e2e_fail "the deep file's path has ${#deep_windows} characters, not 313"

# check_shown FILE MARKER LINES HOW: the window shows FILE's bytes, whose first line reads MARKER
# (the status bar names a short form for some, so only the bytes tell).
check_shown() {
  local file=$1 marker=$2 lines=$3 how=$4 text
  check rows "$lines" "$file $how"
  text=$(state_value char_text)
  [ "${text#"$marker"}" != "$text" ] || e2e_fail "$file $how: the character pane shows '$text'"
}

files=("$E2E_WORK/a.bin.:DOTTED-A:2" "$E2E_WORK/b.bin :SPACED-B:3" "$deep/deep.bin:DEEP:4")
for entry in "${files[@]}"; do
  IFS=: read -r file marker lines <<<"$entry"
  start_viewer "$(windows_path "$file")" || e2e_finish
  check_shown "$file" "$marker" "$lines" "named on the command line"
  click_button 6
  check_exit "Close after $file"
done

start_viewer || e2e_finish
for entry in "$E2E_WORK/a.bin:PLAIN-A:1" "$deep/deep.bin:DEEP:4"; do
  IFS=: read -r file marker lines <<<"$entry"
  drop_file "$file"
  check_shown "$file" "$marker" "$lines" "dropped"
done
click_button 6
check_exit "Close after the drops"

# open_bare NAME: Open, NAME typed into its file name box as it stands, then Return. A bare name
# names a file in the folder the dialog started in. E2E_PROPOSED holds the name the dialog proposed.
open_bare() {
  local name=$1
  open_dialog || { e2e_fail "no settled Open dialog for $name"; return 1; }
  E2E_PROPOSED=$(box_value file_name)
  xdotool key ctrl+a
  xdotool type --delay 20 "$name"
  for _ in $(seq 1 100); do
    E2E_BOX=$(probe box Open) && [ "$(box_value file_name)" = "$name" ] && break
    sleep 0.1
  done
  xdotool key Return
}

# Code page 932: "表.exe" and "表.bin" in a folder with "other.bin" and "beside.bin". Started with
# "表.bin", Open starts in its folder; after New, in the program's.
jp=$E2E_WORK/jp
mkdir -p "$jp"
cp "$E2E_EXE" "$jp/表.exe"
make_marked_file "$jp/表.bin" TABLE 2
make_marked_file "$jp/other.bin" OTHER 3
make_marked_file "$jp/beside.bin" BESIDE-JP 4
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
E2E_EXE="$jp/表.exe" start_viewer "$(windows_path "$jp/表.bin")" || e2e_finish
check_shown 表.bin TABLE 2 "named on the command line under code page 932"
open_bare other.bin
check_shown other.bin OTHER 3 "typed into Open after 表.bin under code page 932"
click_button 3
open_bare beside.bin
# The program's folder ends with its separator: no name is proposed, not the "表" of "表.exe".
[ -z "$E2E_PROPOSED" ] || e2e_fail "Open after New under code page 932 proposed '$E2E_PROPOSED'"
check_shown beside.bin BESIDE-JP 4 "typed into Open after New in 表.exe's folder under code page 932"
click_button 6
check_exit "Close under code page 932"

# A file named "表" alone, so that its path ends in the byte 5C: the window takes it for the file
# it shows, not for a folder, and Go to asks for an offset in it.
make_marked_file "$jp/表" TABLE-ALONE 5
E2E_EXE="$jp/表.exe" start_viewer "$(windows_path "$jp/表")" || e2e_finish
check_shown 表 TABLE-ALONE 5 "named on the command line under code page 932"
press ctrl+g
if wait_box "Go to" 10; then
  rect=$(box_value rect)
  xdotool mousemove $((${rect%% *} + 40)) $(($(cut -d' ' -f2 <<<"$rect") + 40))
  xdotool key Escape
else
  e2e_fail "no Go to dialog for Ctrl+G in 表 under code page 932"
fi
click_button 6
check_exit "Close after 表 under code page 932"
e2e_finish

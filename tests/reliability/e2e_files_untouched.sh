#!/usr/bin/env bash
# The real viewer started on a file, paged, clicked, copied from and closed: afterwards the file's
# bytes, size, modification time and change time are as they were, and nothing has appeared beside
# it. A read-only file and a file of RTF control text among them.
. "$(dirname "$0")/../e2e/e2e_lib.sh"

# Size, modification and status-change times to the nanosecond, and a digest of the bytes. The
# access time is left out: reading a file may move it.
fingerprint() { stat -c '%s %y %z' "$1" && sha256sum <"$1"; }

cat >"$E2E_WORK/control.rtf" <<'END'
{\rtf1 \object \bin \field {\*\x} }\\par {\pict 0100} \'41 }}}
END
make_file "$E2E_WORK/seven-pages.bin" $((6 * PAGE_SIZE + 312)) >/dev/null
make_file "$E2E_WORK/read-only.bin" $((PAGE_SIZE + 252)) >/dev/null
chmod 444 "$E2E_WORK/read-only.bin"

# name, last page
cases=(
  "seven-pages.bin 6"
  "read-only.bin 1"
  "control.rtf 0"
)

for entry in "${cases[@]}"; do
  read -r name last <<<"$entry"
  unix_path="$E2E_WORK/$name"
  before=$(fingerprint "$unix_path")
  listing_before=$(ls -A "$E2E_WORK")
  file=$(winepath -w "$unix_path" 2>/dev/null)

  start_viewer "$file" || continue
  check status "$(esc "$file")" "$name: the status bar after the load"
  click_button 8
  if [ "$last" -gt 0 ]; then page=1; else page=0; fi
  check label "$(readout "$page" "$last" "$(byte_offset "$page")")" "$name: Forward"
  click_button 7
  click_button 7
  check label "$(readout "$last" "$last" "$(byte_offset "$last")")" "$name: Back twice, round to the last page"
  click_pane hex 4
  press shift+Right shift+Right
  click_button 10
  click_pane char 2
  click_button 6
  check_exit "$name: Close"

  after=$(fingerprint "$unix_path")
  [ "$after" = "$before" ] || e2e_fail "$name changed: before '$before', after '$after'"
  listing_after=$(ls -A "$E2E_WORK")
  [ "$listing_after" = "$listing_before" ] ||
    e2e_fail "$name: the directory changed: '$listing_before' became '$listing_after'"
done

e2e_finish

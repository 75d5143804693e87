# Sourced by the end-to-end scripts and tools/bench: the page geometry as the tests state it, and
# the standard files made from it, as tests/support/page_geometry.h has them for the C++ tests.
# The two numbers are that header's, read from it here, so that the tests state the page once;
# like it, they stay apart from the product's constants, so that a wrong constant still fails.

# page_geometry_number NAME: the value of `constexpr int NAME = DIGITS;` in the header. A header
# that no longer states it so ends the script that sources this, rather than letting it go on with
# a page of no size.
page_geometry_number() {
  local header value
  header="$(dirname "${BASH_SOURCE[0]}")/page_geometry.h"
  value=$(sed -n "s/^constexpr int $1 = \([0-9][0-9]*\);\$/\1/p" "$header")
  case "$value" in
    '' | *[!0-9]*)
      echo "page_geometry.sh: $header does not state $1 as constexpr int $1 = DIGITS;" >&2
      exit 1
      ;;
  esac
  echo "$value"
}
BYTES_PER_LINE=$(page_geometry_number BYTES_PER_LINE) || exit 1
LINES_PER_PAGE=$(page_geometry_number LINES_PER_PAGE) || exit 1
PAGE_SIZE=$((BYTES_PER_LINE * LINES_PER_PAGE))
LAST_LINE=$((LINES_PER_PAGE - 1))
# Character positions of a line in each pane, its paragraph end counted.
HEX_LINE_POSITIONS=$((3 * BYTES_PER_LINE + 1))
CHAR_LINE_POSITIONS=$((BYTES_PER_LINE + 1))

# byte_offset PAGE [LINE [COLUMN]]: the file offset of a byte.
byte_offset() { echo $(($1 * PAGE_SIZE + ${2:-0} * BYTES_PER_LINE + ${3:-0})); }
# offset_label OFFSET: the row label of the line that starts there.
offset_label() { printf '%08X' "$1"; }

# Four whole pages and 13 whole lines: pages 0 to 4.
FIVE_PAGES_LENGTH=$((4 * PAGE_SIZE + 13 * BYTES_PER_LINE))
FIVE_PAGES_LINES=$((FIVE_PAGES_LENGTH / BYTES_PER_LINE))
FIVE_PAGES_LAST_PAGE=4
FIVE_PAGES_LAST_PAGE_ROWS=13

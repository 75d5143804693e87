# Sourced by the end-to-end scripts and tools/bench: the page geometry as the tests state it, and
# the standard files made from it, as tests/support/page_geometry.h has them for the C++ tests.
# Written by hand, apart from the product's constants, so that a wrong constant still fails.

BYTES_PER_LINE=16
LINES_PER_PAGE=28
PAGE_SIZE=$((BYTES_PER_LINE * LINES_PER_PAGE))
LAST_LINE=$((LINES_PER_PAGE - 1))
# Character positions of a line in each pane, its paragraph end counted.
HEX_LINE_POSITIONS=$((3 * BYTES_PER_LINE + 1))
CHAR_LINE_POSITIONS=$((BYTES_PER_LINE + 1))

# byte_offset PAGE [LINE [COLUMN]]: the file offset of a byte.
byte_offset() { echo $(($1 * PAGE_SIZE + ${2:-0} * BYTES_PER_LINE + ${3:-0})); }
# offset_label OFFSET: the row label of the line that starts there.
offset_label() { printf '%08X' "$1"; }

# Four whole pages and 208 bytes, 13 whole lines: pages 0 to 4.
FIVE_PAGES_LENGTH=$((4 * PAGE_SIZE + 13 * BYTES_PER_LINE))
FIVE_PAGES_LINES=$((FIVE_PAGES_LENGTH / BYTES_PER_LINE))
FIVE_PAGES_LAST_PAGE=4
FIVE_PAGES_LAST_PAGE_ROWS=13

# Sourced by the end-to-end scripts: the text PositionLabel should show, written from the label's
# documented form ("Page: ", the page, "/", the last page, one TAB, "Position: ", the position),
# as the probe prints it: the TAB as \t.

# readout PAGE LAST_PAGE POSITION
readout() { printf 'Page: %d/%d\\tPosition: %d' "$1" "$2" "$3"; }

# The label's text when the window is made and after New.
start_up_readout() { readout 0 0 0; }

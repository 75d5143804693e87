# Sourced by the run and test commands: a private Wine prefix inside the build tree, an X display
# and one persistent wineserver for the whole run. Whatever this starts is stopped by process id
# in orvane_wine_stop, which the callers run from an EXIT trap.
#
#   orvane_wine_start BUILD_DIR [keep-display]   keep-display: use the caller's DISPLAY if set
#   orvane_wine_stop

_orvane_started_pids=()

# Xvfb picks a free display number itself and writes it to the pipe it is given, once it
# listens: two runs that start at once can never end up on one display.
_orvane_start_xvfb() {
  local fifo pid n=""
  fifo=$(mktemp -u)
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  pid=$!
  read -r -t 20 n <"$fifo"
  rm -f "$fifo"
  if [ -z "$n" ] || ! kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    echo "wine-env: could not start Xvfb" >&2
    return 1
  fi
  _orvane_started_pids+=("$pid")
  export DISPLAY=":$n"
}

# What the prefix is made from: how it is made here (bump the number when that changes), Wine's
# version and the font packages whose faces it lists.
_orvane_prefix_setup() {
  local packages
  packages=$(dpkg-query -W -f='${Package} ${Version}\n' fonts-wine fonts-dejavu-core 2>/dev/null)
  printf 'orvane prefix 3; %s; %s\n' "$(wine --version 2>/dev/null)" "$(tr '\n' ' ' <<<"$packages")"
}

_orvane_make_prefix() {
  local setup=$1
  wineserver -k >/dev/null 2>&1
  rm -rf "$WINEPREFIX"
  if ! wineboot -i >/dev/null 2>&1; then
    echo "wine-env: wineboot could not make the prefix $WINEPREFIX" >&2
    return 1
  fi
  # Debian's Wine 8 never opens the fonts of its own data directory (fonts-wine), so that the
  # window's text would be drawn in a fallback face. Windows keeps its fonts in its Fonts folder,
  # and Wine reads that folder at every start: they are copied there. Wine's Fixedsys faces stay
  # out, since Wine uses a replacement (below) only for a family it does not have.
  local fonts=/usr/share/wine/fonts font
  if [ ! -d "$fonts" ]; then
    echo "wine-env: Wine's own fonts are missing ($fonts; Debian: fonts-wine)" >&2
    return 1
  fi
  for font in "$fonts"/*.ttf "$fonts"/*.fon; do
    case ${font##*/} in fixedsys*.ttf | vgafix.fon | jvgafix.fon) continue ;; esac
    cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
  done
  # Wine has no fixed-pitch Fixedsys at the panes' 10 points, with or without its own fonts; a
  # proportional stand-in makes the pane lines wrap.
  if ! wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Fixedsys /t REG_SZ \
    /d 'DejaVu Sans Mono' /f >/dev/null 2>&1; then
    echo "wine-env: could not map Fixedsys in the prefix $WINEPREFIX" >&2
    return 1
  fi
  # The prefix's own server writes the registry to disk when it ends; only then is it ready.
  wineserver -w >/dev/null 2>&1
  echo "$setup" >"$WINEPREFIX/.orvane-ready"
}

orvane_wine_start() {
  local build_dir keep_display
  build_dir=$(cd "$1" && pwd)
  keep_display=${2:-}

  export WINEPREFIX="$build_dir/wineprefix"
  export WINEARCH=win32
  export WINEDEBUG=${WINEDEBUG:--all}
  # Keep Wine from offering its Mono and Gecko installers: nothing can be downloaded here.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=d;mshtml=d"}

  if [ "$keep_display" != keep-display ] || [ -z "${DISPLAY:-}" ]; then
    _orvane_start_xvfb || return 1
  fi

  # The prefix is made anew whenever its mark does not name this set-up: a prefix keeps the font
  # list it found when it was made, and one left half-made by a failed or interrupted start has
  # no mark at all.
  local setup
  setup=$(_orvane_prefix_setup)
  if [ "$(cat "$WINEPREFIX/.orvane-ready" 2>/dev/null)" != "$setup" ]; then
    _orvane_make_prefix "$setup" || return 1
  fi

  wineserver -f -p >/dev/null 2>&1 &
  _orvane_started_pids+=("$!")
  # The first Wine process starts the prefix's services, which live as long as the server and
  # inherit that process's output. Started here, they hold /dev/null; started by a test, they
  # would hold CTest's pipe open and CTest would wait for them for ever.
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

orvane_wine_stop() {
  local pid
  # Wine processes left by a failed test go first, then the server, then the display.
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  for pid in "${_orvane_started_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${_orvane_started_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  _orvane_started_pids=()
}

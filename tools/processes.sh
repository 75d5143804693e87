# shellcheck shell=bash
# Sourced by the scripts in tools/: the processes that a mark in their environment names, and
# their end. A variable exported by a command is inherited by every process it starts, whatever
# process group or session that process moves to, and /proc shows each process's environment as
# it was started, so that the mark finds them all, also once the command itself is gone.
#
#   orvane_pids_with NAME VALUE    the processes whose environment sets NAME to exactly VALUE,
#                                  one pid a line
#   orvane_end_marked NAME VALUE   ends them all with KILL; none of them can start another while
#                                  it runs. The caller's shell, its ancestors and its descendants
#                                  are spared

# grep itself is started without NAME.
orvane_pids_with() {
  local file pid
  env -u "$1" grep -lzxF -e "$1=$2" /proc/[0-9]*/environ 2>/dev/null |
    while IFS= read -r file; do
      pid=${file#/proc/}
      echo "${pid%/environ}"
    done
}

# Sets _orvane_state and _orvane_parent to PID's state letter and parent, both empty once PID is
# gone. Read without a subshell: the sweep reads every marked process's ancestry.
_orvane_stat() {
  local stat
  _orvane_state="" _orvane_parent=""
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
  stat=${stat##*) }
  _orvane_state=${stat%% *}
  stat=${stat#* }
  _orvane_parent=${stat%% *}
}

# Whether PID is this shell ($$), one of its ancestors or one of its descendants (a subshell that
# has yet to exec carries the shell's own environment).
_orvane_kin() {
  local up=$$
  while [ -n "$up" ] && [ "$up" -gt 1 ]; do
    [ "$up" = "$1" ] && return 0
    _orvane_stat "$up"
    up=$_orvane_parent
  done
  up=$1
  while [ -n "$up" ] && [ "$up" -gt 1 ]; do
    [ "$up" = "$$" ] && return 0
    _orvane_stat "$up"
    up=$_orvane_parent
  done
  return 1
}

orvane_end_marked() {
  local name=$1 value=$2 pid stopped=" " more
  # Stopped first, until a round finds none that still runs: a process that is stopped starts
  # nothing, so that once the set holds still, one KILL each ends them all. A TERM would let a
  # dying job start another (a test runner its next test, a test its cleanup).
  for _ in $(seq 1 100); do
    more=0
    for pid in $(orvane_pids_with "$name" "$value"); do
      case $stopped in *" $pid "*) continue ;; esac
      _orvane_kin "$pid" && continue
      kill -STOP "$pid" 2>/dev/null || continue
      stopped+="$pid "
      more=1
    done
    [ "$more" = 1 ] || break
  done
  [ "$stopped" = " " ] && return 0
  # shellcheck disable=SC2086
  kill -KILL $stopped 2>/dev/null
  # Gone once none is left but zombies, which their new parent reaps (10 s at most: a process in
  # an uninterruptible wait ends when that wait does).
  for _ in $(seq 1 50); do
    more=0
    for pid in $stopped; do
      _orvane_stat "$pid"
      case $_orvane_state in "" | Z | X) ;; *) more=1 ;; esac
    done
    [ "$more" = 1 ] || return 0
    sleep 0.2
  done
  return 0
}

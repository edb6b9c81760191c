#!/usr/bin/env bash
# Runs a command inside its own virtual X display.
#
# Xvfb picks a free display itself (-displayfd) and names it only once it
# listens, so displays started side by side or right after one another never
# race for one number, and a client never comes before the server can take
# it. The server is stopped and waited for before this script ends, so it
# never outlives the command. Its own messages are shown when it fails.
# Usage: run-under-xvfb.sh <command> [args...]
set -euo pipefail

work=$(mktemp -d -t quenvale-xvfb.XXXXXX)
server=
stop_server() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_server EXIT

# The server reads every cookie of its file whatever display it names; the
# command's entry names the display once it is known.
export XAUTHORITY=$work/Xauthority
touch "$XAUTHORITY"
cookie=$(mcookie)
xauth -q add :0 . "$cookie"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -auth "$XAUTHORITY" \
  3>"$work/display" 2>"$work/xvfb.log" &
server=$!
if ! read -r number <"$work/display" || [[ -z $number ]]; then
  echo "run-under-xvfb: the virtual display did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
xauth -q add ":$number" . "$cookie"
export DISPLAY=:$number

status=0
"$@" || status=$?
exit "$status"

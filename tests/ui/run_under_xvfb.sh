#!/bin/sh
# Runs a test program under a private X server with a window manager. Exits 77 (skipped) when
# Xvfb or openbox is not installed.
set -u
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb not installed: skipped"; exit 77; }
command -v openbox >/dev/null 2>&1 || { echo "openbox not installed: skipped"; exit 77; }

work=$(mktemp -d)
wm=""
server=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap 'cleanup; exit 1' INT TERM

# The usable area is smaller than the window's designed height, so that the first showing fits.
Xvfb -displayfd 3 -screen 0 1024x600x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start: skipped"; cat "$work/xvfb.log"; cleanup; exit 77
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1

"$@"
status=$?
cleanup
exit "$status"

#!/usr/bin/env bash
# Plays the desktop window for real on the X server that xvfb-run gives: a typed account name shows in the form, and a
# click on Start logs in to the stand-in server and draws the base.
set -euo pipefail
bin=$1/bin
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT

coproc server { exec "$bin/stellowarde-server" --address 127.0.0.46 --data "$data/server" 2>&1; }
read -r first_line <&"${server[0]}"
[[ $first_line == *listening* ]] || { echo "server: $first_line" && exit 1; }

fail() { echo "$1" && tail -20 "$data/game.log" && exit 1; }

"$bin/stellowarde" --server 127.0.0.46 --data "$data/game" --size 1136x640 --verbose >"$data/game.log" 2>&1 &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Stellowarde$' | head -1)
[[ -n $window ]] || fail "no window opened"

shot() { import -window "$window" "$data/$1.png"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep "${3:-1}"; }
# How many pixels two screenshots differ in.
difference() { compare -metric AE "$data/$1.png" "$data/$2.png" null: 2>&1 || true; }

sleep 3
shot login
(($(identify -format %k "$data/login.png") > 1000)) || fail "the login screen is blank"

# The form asks first whether a guest wants to leave the device's account behind.
click 955 591
click 669 422
shot form
click 588 378 0.5
xdotool type --delay 40 pilot7
sleep 0.5
shot typed
(($(difference form typed) > 500)) || fail "typed text did not show"

click 463 562 0.5
click 955 524 4
grep -q 'receive data type:2305' "$data/game.log" || fail "Start did not log in"
shot base
(($(difference login base) > 100000)) || fail "the base was not drawn"
# No sound device here: one line says so, and nothing of the sound libraries' own reaches the terminal.
if grep -q 'no sound device' "$data/game.log"; then
    (($(grep -c 'no sound device' "$data/game.log") == 1)) || fail "the missing sound device was told more than once"
    ! grep -q '^ALSA lib' "$data/game.log" || fail "the sound libraries printed their complaints"
fi

echo "window: typed, logged in and drew the base"

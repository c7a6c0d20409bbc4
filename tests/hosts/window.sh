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
# Waits until a check holds, as long as a busy machine may take, and fails with the reason given if it never does: the
# limit only keeps a fault from hanging the test.
await() {
    local reason=$1
    shift
    for ((tries = 0; tries < 300; tries++)); do
        "$@" && return
        sleep 0.2
    done
    fail "$reason"
}

"$bin/stellowarde" --server 127.0.0.46 --data "$data/game" --size 1136x640 --verbose >"$data/game.log" 2>&1 &
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Stellowarde$' | head -1)
[[ -n $window ]] || fail "no window opened"

shot() { import -window "$window" "$data/$1.png"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep "${3:-1}"; }
# How many pixels two screenshots differ in, in all or in a box (WxH+X+Y).
difference() { compare -metric AE ${3:+-extract "$3"} "$data/$1.png" "$data/$2.png" null: 2>&1 || true; }
# Whether a box of the window now differs from the same box of an earlier shot, and has come to rest there, as a panel
# does once it has opened. The login screen moves behind it.
shown() {
    shot now && (($(difference "$1" now "$2") > 1000)) && sleep 0.2 && shot again && (($(difference now again "$2") == 0))
}
# Whether a box of the window differs from the same box of an earlier shot: a panel has closed.
gone() { shot now && (($(difference "$1" now "$2") > 1000)); }

drawn() { shot login && (($(identify -format %k "$data/login.png") > 1000)); }
await "the login screen is blank" drawn
sleep 1

# The form asks first whether a guest wants to leave the device's account behind.
ok=140x40+585+402 account=290x40+444+358
click 955 591 0
await "the guest's warning did not open" shown login "$ok"
shot warning
click 669 422 0
await "the form did not open" shown warning "$account"
shot form
click 588 378 0.5
xdotool type --delay 40 pilot7
typed() { shot typed && (($(difference form typed "$account") > 300)); }
await "typed text did not show" typed

click 463 562 0
await "the form did not close" gone typed "$account"
click 955 524 0
await "Start did not log in" grep -q 'receive data type:2305' "$data/game.log"
# The login's Start button gives way to the base.
based() { shot base && (($(difference login base 280x60+835+495) > 5000 && $(difference login base) > 100000)); }
await "the base was not drawn" based
# No sound device here: one line says so, and nothing of the sound libraries' own reaches the terminal.
if grep -q 'no sound device' "$data/game.log"; then
    (($(grep -c 'no sound device' "$data/game.log") == 1)) || fail "the missing sound device was told more than once"
    ! grep -q '^ALSA lib' "$data/game.log" || fail "the sound libraries printed their complaints"
fi

echo "window: typed, logged in and drew the base"

#!/usr/bin/env bash
# What cannot work fails with one line that says why.
set -euo pipefail
bin=$1/bin
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT

expect_refusal() {
    local wanted=$1 output
    shift
    if output=$("$@" 2>&1); then
        echo "succeeded: $*" && exit 1
    fi
    [[ $output == *"$wanted"* && $(wc -l <<<"$output") == 1 ]] || { echo "$* said: $output" && exit 1; }
}

expect_refusal --help "$bin/stellowarde" --no-such-option
expect_refusal 1136x640 "$bin/stellowarde" --size huge
expect_refusal display env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$data" "$bin/stellowarde" --data "$data"

coproc { exec "$bin/stellowarde-server" --address 127.0.0.43 --data "$data/first" 2>&1; }
read -r <&"${COPROC[0]}"
expect_refusal 127.0.0.43 "$bin/stellowarde-server" --address 127.0.0.43 --data "$data/second"

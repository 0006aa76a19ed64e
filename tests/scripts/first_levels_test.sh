#!/usr/bin/env bash
# A new player wins fifteen levels, declining every offer, and finds it all again at the next launch.
source "$(dirname "$0")/common.sh"
drive() { "$bin/orbfall-drive" --data-dir "$scratch/data" 2>"$scratch/drive.log" || fail "the drive tool failed"; }
saved() { grep -o "\"save\":{.*" | grep -o "\"$1\":[0-9]*" | head -n 1 | cut -d: -f2; }

# Each level must pay what its popup announces, on top of what the chests before it held.
drive >"$scratch/states" <<<$'play 15\nwait 2\nstate'

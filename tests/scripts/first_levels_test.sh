#!/usr/bin/env bash
# A new player wins fifteen levels, and finds the same level and coins at the next launch.
source "$(dirname "$0")/common.sh"
drive() { "$bin/orbfall-drive" --data-dir "$scratch/data" 2>"$scratch/drive.log"; }
progress() { sed -E 's/.*"save":\{"level":([0-9]+),[^{]*"coin":([0-9]+),.*/level \1, \2 coins/'; }

won=$(drive <<<$'play 15\nwait 2\nstate' | progress) || fail "play 15"
[[ $won == "level 16, "* ]] || fail "fifteen wins led to $won"

resumed=$(drive <<<$'wait 10\nstate') || fail "the relaunch"
[ "$(progress <<<"$resumed")" = "$won" ] || fail "$won came back as $(progress <<<"$resumed")"
[[ $resumed == *'"Level 16"'* ]] || fail "the menu does not offer level 16"

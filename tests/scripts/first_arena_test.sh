#!/usr/bin/env bash
# A new player agrees to the terms, reads the help, wins the first arena, opens the second and is paid for it,
# and finds it all at the next launch.
source "$(dirname "$0")/common.sh"
drive() { "$bin/orbfall-drive" --arena --data-dir "$scratch/data" 2>"$scratch/drive.log"; }
economy() { sed -E 's/.*"economy":\{"lives":([0-9]+),"wildcards":([0-9]+),"points":([0-9]+)\}.*/\1 \2 \3/'; }

won=$(drive <<<$'play 6\nstate') || fail "play 6"
read -r lives wildcards points < <(economy <<<"$won")
grep -q '"GDPR": *"{' "$scratch/data/prefs.json" || fail "play 6 stored no consent"
grep -Eq '"HelpDialogWasViewed": *(1|true)' "$scratch/data/prefs.json" || fail "play 6 did not see the help"
((lives <= 94 && wildcards > 5 && points >= 15)) || fail "six wins left $lives lives, $wildcards wildcards, $points points"

resumed=$(drive <<<$'wait 3\nstate\ntap button level 7\ntap Play') || fail "level 7 is not offered at the relaunch"
[ "$(economy <<<"$resumed")" = "$lives $wildcards $points" ] || fail "it came back as $(economy <<<"$resumed")"

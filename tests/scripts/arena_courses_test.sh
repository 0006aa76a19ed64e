# The autopilot finishes the arena's test courses, which between them use every piece, without a fall.
source "$(dirname "$0")/common.sh"

courses=(courses/test/arena-{roads,jumps,movers,hazards}.json)
for skill in "" --sloppy; do
    "$bin/orbfall-courses" prove $skill "${courses[@]}" >"$scratch/prove.log" 2>&1 || fail "prove $skill"
    (($(grep -c '"finished":true.*"falls":0,' "$scratch/prove.log") == ${#courses[@]})) || fail "falls in prove $skill"
done

# The autopilot finishes every course of the game without a fall, and a sloppy one with few or, early on, none.
# release-only
source "$(dirname "$0")/common.sh"

"$bin/orbfall-courses" prove >"$scratch/prove.log" 2>&1 || fail "prove"
(($(grep -c '"finished":true.*"falls":0,' "$scratch/prove.log") == 167)) || fail "not all 167 are finished cleanly"

"$bin/orbfall-courses" prove --sloppy >"$scratch/sloppy.log" 2>&1 || fail "prove --sloppy"
(($(grep -c '"finished":true.*"falls":[0-5],' "$scratch/sloppy.log") == 167)) || fail "too many sloppy falls"
(($(grep -cE 'meta/0(0[1-9]|10).*"falls":0,' "$scratch/sloppy.log") == 10)) || fail "sloppy falls in the first ten"

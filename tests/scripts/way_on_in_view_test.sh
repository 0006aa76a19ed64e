# A player is shown the way on: twice a second of play, prove looks whether the racing line 4 units ahead of the ball
# is in the picture and not behind a wall. On every course a casual player sees it at 95 % or more of the looks, over
# two seeds that no course was tuned on. A new player, who is late and steers too fast, turns after the way on rather
# than before it, so on the first levels of both layers every single run that finishes must see it as often: a corner
# that hides the way on only now and then is found there, where runs are short and many are cheap. A run that does not
# finish is the falls test's to judge: it is seen wandering at the end, not going its way.
# release-only
source "$(dirname "$0")/common.sh"

for seed in 101 102; do
    "$bin/orbfall-courses" prove --casual --seed "$seed" >>"$scratch/casual.log" 2>/dev/null || true
done
(($(grep -c '"course"' "$scratch/casual.log") == 2 * 167)) || fail "not every course was played"

# Every fault is told, not only the first.
faults=$(jq -rs 'group_by(.course) | .[] | {course: .[0].course, view: (map(.in_view // 0) | add / length)} |
                 select(.view < 0.95) | "\(.course): a casual player, in view \(.view)"' "$scratch/casual.log")

first=(courses/meta/00{1..5}.json courses/arena/0{1..6}.json)
for ((seed = 101; seed <= 140; ++seed)); do
    "$bin/orbfall-courses" prove --novice --seed "$seed" "${first[@]}" >>"$scratch/novice.log" 2>/dev/null || true
done
(($(grep -c '"course"' "$scratch/novice.log") == 40 * ${#first[@]})) || fail "not every first level was played"
novice=$(jq -r 'select(.finished and (.in_view == null or .in_view < 0.95)) |
                "\(.course): a new player, in view \(.in_view)"' "$scratch/novice.log")

faults=$(printf '%s\n%s' "$faults" "$novice" | sed '/^$/d')
[[ -z $faults ]] || fail "$(printf 'the way on was not shown:\n%s' "$faults")"

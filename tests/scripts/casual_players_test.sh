# Players who react late and steer roughly still finish every course, and fall seldom where the game is young.
# release-only
source "$(dirname "$0")/common.sh"

seeds=(31 32 33 34 35)
for seed in "${seeds[@]}"; do
    "$bin/orbfall-courses" prove --casual --seed "$seed" >>"$scratch/casual.log" 2>/dev/null || fail "prove --casual"
done
(($(grep -c '"finished":true' "$scratch/casual.log") == ${#seeds[@]} * 167)) || fail "a casual player did not finish"

# within GROUP_REGEX MEAN WORST: the mean falls per course of the group, and its worst course, stay within those.
within() {
    jq -es --arg group "$1" --argjson mean "$2" --argjson worst "$3" '
        map(select(.course | test($group))) | group_by(.course) | map(map(.falls) | add / length) |
        length > 0 and (add / length) <= $mean and max <= $worst' "$scratch/casual.log" >/dev/null ||
        fail "casual falls on $1 above a mean of $2 or a course of $3"
}
within 'meta/0(0[1-9]|10)|arena/(0[1-9]|1[0-2])' 0.2 0.5
within 'meta/0(1[1-9]|[23][0-9]|40)|race/|arena/(1[3-9]|2[0-9]|30)' 0.5 1.5
within '.' 1 1
jq -es 'all(.falls <= 3)' "$scratch/casual.log" >/dev/null || fail "a casual run fell more than three times"

# A new player, who also pushes too hard, gets through the first maps and arenas.
first=(courses/meta/00{1..5}.json courses/arena/0{1..6}.json)
for seed in "${seeds[@]}"; do
    "$bin/orbfall-courses" prove --novice --seed "$seed" "${first[@]}" >>"$scratch/novice.log" 2>/dev/null ||
        fail "prove --novice"
done
(($(grep -c '"finished":true' "$scratch/novice.log") == ${#seeds[@]} * ${#first[@]})) || fail "a new player did not finish"
jq -es 'map(.falls) | add / length <= 0.5' "$scratch/novice.log" >/dev/null || fail "a new player falls too often"

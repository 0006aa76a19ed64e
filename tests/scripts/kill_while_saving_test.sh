#!/usr/bin/env bash
# The game is killed outright at random moments while it plays and saves. Each next launch must find a whole store,
# the one that was last written or the one that was being written, and the player's record in it: never a damaged
# or a missing one. KILLS sets how many kills (50 by default); ORBFALL_KILL_SEED makes the moments repeatable.
# release-only
source "$(dirname "$0")/common.sh"
kills=${KILLS:-50}
RANDOM=${ORBFALL_KILL_SEED:-$$}
data=$scratch/data
drive=("$bin/orbfall-drive" --data-dir "$data")

# Play with a save after every few actions: the store is written through a background and a return.
for _ in $(seq 3000); do printf 'monkey 5\nbackground\nforeground\n'; done >"$scratch/play"
printf 'wait 0.5\nstate\n' >"$scratch/look"

# look: the next launch, which must read the store and the player's record without a complaint.
look() {
    "${drive[@]}" "$scratch/look" >"$scratch/state" 2>"$scratch/look.log" || fail "the launch after kill $1 failed"
    [[ -s $data/prefs.json ]] || fail "kill $1 left no store"
    ! grep -qi damaged "$scratch/look.log" || fail "kill $1 left a damaged store: $(grep -i damaged "$scratch/look.log")"
    grep -q '"save":{"level":' "$scratch/state" || fail "kill $1 lost the player's record"
}

look 0
mid_write=0
kill=0 seed=0
while ((kill < kills)); do
    seed=$((seed + 1))
    "${drive[@]}" --seed "$seed" "$scratch/play" >/dev/null 2>"$scratch/play.log" &
    # From the launch to well into play: up to 3 s, in steps of a millisecond. Every other kill then waits for the
    # store's draft to appear, and so lands while it is being written.
    sleep "$((RANDOM % 3000 / 1000)).$(printf %03d $((RANDOM % 1000)))"
    if ((kill % 2 == 0)); then
        deadline=$((SECONDS + 5))
        until [[ -e $data/prefs.json.tmp ]] || ((SECONDS > deadline)); do :; done
    fi
    # A game that finished its play first must have ended well, and is no kill.
    if ! kill -KILL $! 2>/dev/null; then
        wait $! || fail "the game failed with seed $seed"
        continue
    fi
    wait $! 2>/dev/null || true
    kill=$((kill + 1))
    [[ -e $data/prefs.json.tmp ]] && mid_write=$((mid_write + 1))
    look "$kill"
done
echo "$kills kills, $mid_write of them while the store was being written; every launch after found a whole store"

#!/usr/bin/env bash
# A player wins four levels and is killed outright at a random moment of the fifth, with no pause and no quit. The next
# launch must be at level 5 with the coins, tickets and items of the four wins. In the arena, a level's record and the
# life that the next level's start took must outlast such a kill too. KILLS sets how many kills of each (6 by
# default); ORBFALL_KILL_SEED makes the moments repeatable.
# release-only
source "$(dirname "$0")/common.sh"
kills=${KILLS:-6}
RANDOM=${ORBFALL_KILL_SEED:-$$}

printf 'play 4\nstate\nautoplay\nstate\n' >"$scratch/play"
printf 'wait 0.5\nstate\n' >"$scratch/look"
# What four wins leave, which a kill during the fifth level must not take away.
kept='.save | {level, level_game, coin, ticket, indexlv, listBall, listTrail, listSkyBox, listRoad, Upgrade, batlePass}'
# A whole answer: a long line may take more than one write.
answered() { (($(wc -l <"$scratch/answers") > 0)); }

hit=0 seed=0
while ((hit < kills)); do
    seed=$((seed + 1))
    ((seed <= 10 * kills)) || fail "only $hit of $seed kills came during the fifth level"
    data=$scratch/data$seed
    # Emptied here, not by the redirection below, which the background job may reach after the wait has begun.
    : >"$scratch/answers"
    "$bin/orbfall-drive" --data-dir "$data" --seed "$seed" "$scratch/play" >"$scratch/answers" \
        2>"$scratch/play.log" &
    game=$!
    # The first answer comes as the fifth level is about to start.
    deadline=$((SECONDS + 60))
    until answered; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before its fifth level, with seed $seed"
        ((SECONDS < deadline)) || fail "four levels took over a minute, with seed $seed"
        sleep 0.001
    done
    # The drive plays a level in about half a second.
    sleep "0.$(printf %03d $((RANDOM % 400)))"
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    # A kill that came once the fifth level was over proves nothing here.
    (($(wc -l <"$scratch/answers") == 1)) || continue
    hit=$((hit + 1))

    before=$(head -n 1 "$scratch/answers" | jq -c "$kept")
    [[ $(jq .level <<<"$before") == 5 ]] || fail "four wins did not lead to level 5: $before"
    "$bin/orbfall-drive" --data-dir "$data" "$scratch/look" >"$scratch/state" 2>"$scratch/look.log" ||
        fail "the launch after kill $hit failed"
    after=$(jq -c "$kept" "$scratch/state")
    if [[ $after != "$before" ]]; then
        lost=$(jq -nc --argjson was "$before" --argjson is "$after" \
            '[$was | keys[] | select($was[.] != $is[.])] | map({(.): {was: $was[.], is: $is[.]}}) | add' | cut -c 1-400)
        fail "kill $hit (seed $seed) lost progress: $lost"
    fi
    keys_before=$(head -n 1 "$scratch/answers" | jq .save.key_cur)
    (($(jq .save.key_cur "$scratch/state") >= keys_before)) || fail "kill $hit lost keys"
    rm -rf "$data"
done
echo "$kills kills during the fifth level, after $seed runs; every next launch was at level 5 with all that was won"

# The arena: a level won, and the next one started, which takes a life, then some time in it.
printf 'play 1\ntap button level 2\ntap Play\nwait 1\ndrag 0.5 0.6 0.5 0.4 0.3\nwait 0.2\nstate\nwait 3600\n' \
    >"$scratch/arena"
for ((kill = 1; kill <= kills; ++kill)); do
    data=$scratch/arena$kill
    : >"$scratch/answers"
    "$bin/orbfall-drive" --arena --data-dir "$data" --seed "$kill" "$scratch/arena" >"$scratch/answers" \
        2>"$scratch/play.log" &
    game=$!
    eventually answered
    sleep "0.$(printf %03d $((RANDOM % 500)))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    before=$(jq -c '[.game, .economy]' "$scratch/answers")
    [[ $before == '["Playing",{"lives":98,"wildcards":5,"points":5}]' ]] || fail "the arena run went elsewhere: $before"
    "$bin/orbfall-drive" --arena --data-dir "$data" "$scratch/look" >"$scratch/state" 2>"$scratch/look.log" ||
        fail "the arena's launch after kill $kill failed"
    after=$(jq -c .economy "$scratch/state")
    [[ $after == '{"lives":98,"wildcards":5,"points":5}' ]] || fail "arena kill $kill lost or gave back: $after"
done
echo "$kills kills during the arena's second level; every next launch had its record and the life that it took"

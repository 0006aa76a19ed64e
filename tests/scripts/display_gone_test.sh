#!/usr/bin/env bash
# The X server dies under a game in a real window: the game must save and end at once, not wait for it forever.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/meta_saves.sh"
export SDL_VIDEODRIVER=x11 LSAN_OPTIONS=detect_leaks=0

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1000x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb=$!
    eventually test -s "$scratch/display"
    export DISPLAY=":$(<"$scratch/display")"
    rm "$scratch/display"
}

launch() {
    "$bin/orbfall" --data-dir "$data" --size 540x960 "$@" 2>"$scratch/game.log" &
    game=$!
    eventually xdotool search --onlyvisible --name '^Orbfall$'
    window=$(xdotool search --onlyvisible --name '^Orbfall$')
    xdotool windowfocus --sync "$window"
    sleep 4 # Into the first scene, and drawing.
}

swipe() {
    xdotool mousemove --window "$window" 270 800 mousedown 1
    for y in 770 740 710 680 650; do xdotool sleep 0.05 mousemove --window "$window" 270 "$y"; done
}

# kill_display SIGNAL: the game must be gone within a few seconds, saying why, with a failure status.
kill_display() {
    kill "-$1" "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    local deadline=$((SECONDS + 5)) status=0
    while kill -0 "$game" 2>/dev/null; do
        # Such a game does not answer SIGTERM either.
        ((SECONDS < deadline)) || { kill -KILL "$game" && fail "the game outlived its display (SIG$1) by 5 s"; }
        sleep 0.1
    done
    wait "$game" || status=$?
    ((status == 1)) || fail "the game ended with $status, not 1, when its display went (SIG$1)"
    grep -qF "The display is gone" "$scratch/game.log" || fail "the game did not say that its display went"
    ! grep -q '^error' "$scratch/game.log" || fail "an error was logged"
}

# saved TEXT: the store holds TEXT, in which a record's own quotes are escaped.
saved() { grep -qE -- "$1" "$data/prefs.json"; }

# In the middle of a roll, with the button still held. The play time is added to the store on the way out.
data=$scratch/meta
meta_save rich "$data" none
start_display
launch
swipe
kill_display KILL
saved 'level\\":12,' && saved 'coin\\":5000000,' || fail "the player's record was damaged"
saved 'timePlay\\":[1-9]' || fail "the play time was not saved on the way out"

# The arena layer, under its consent dialog, where the server ends politely.
data=$scratch/arena
start_display
launch --arena
kill_display TERM
saved '"kTotalPlayTime": [1-9]' || fail "the arena's play time was not saved on the way out"

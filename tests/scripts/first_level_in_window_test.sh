# The first level in the real window on a virtual display, won with the mouse alone.
# release-only
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
eventually test -s "$scratch/display"
export DISPLAY=":$(<"$scratch/display")" SDL_VIDEODRIVER=x11

"$bin/orbfall" --data-dir "$scratch/data" --size 270x480 2>"$scratch/game.log" &
game=$!
eventually xdotool search --onlyvisible --name '^Orbfall$' >/dev/null
window=$(xdotool search --onlyvisible --name '^Orbfall$')
xdotool windowfocus --sync "$window"

swipe() {
    xdotool mousemove --window "$window" 135 340 mousedown 1
    for y in 325 310 295 280 265 250; do xdotool sleep 0.03 mousemove --window "$window" 135 "$y"; done
    xdotool mouseup 1 sleep 0.15
}
has_won() { grep -qsF WinLevel_1 "$scratch/data/analytics.jsonl"; }
for ((swipes = 0; swipes < 400; ++swipes)); do
    has_won && break
    swipe
done
sleep 2

kill -TERM "$game"
wait "$game" || fail "no clean quit"
! grep -q '^error' "$scratch/game.log" || fail "an error was logged"
"$bin/orbfall-drive" --data-dir "$scratch/data" <(printf 'wait 6\nstate\n') 2>"$scratch/drive.log" |
    grep -q '"level":2,' || fail "level 1 was not won"

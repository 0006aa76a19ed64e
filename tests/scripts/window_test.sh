#!/usr/bin/env bash
# The real window on a virtual display, worked with a real mouse and keyboard.
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
eventually test -s "$scratch/display"
export DISPLAY=":$(<"$scratch/display")" SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$scratch"
# The desktop's libraries keep a few blocks at exit, some from code unloaded by then, which no suppression can name.
export LSAN_OPTIONS=detect_leaks=0

shows() { eventually grep -qxF -- "$1" "$scratch/game.log"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
launch() {
    # Emptied first: the lines waited for must come from this launch, not the last one's log.
    : >"$scratch/game.log"
    "$bin/orbfall" --scene InputCheck "$@" 2>"$scratch/game.log" &
    game=$!
    shows "Back: 0"
    # The first frame can come before the desktop shows the window.
    eventually xdotool search --onlyvisible --name '^Orbfall$'
    window=$(xdotool search --onlyvisible --name '^Orbfall$')
    xdotool windowfocus --sync "$window"
}
quit_by() {
    kill "-$1" "$game"
    wait "$game" || fail "SIG$1 was no clean quit"
    ! grep -q '^error' "$scratch/game.log" || fail "an error was logged"
}

# 540x960 does not fit this desktop.
launch
shows "Screen: 414x736"
click 207 368
shows "Taps: 1"
xdotool key Escape
shows "Back: 1"
refuses "another copy of the game is running" "$bin/orbfall" --scene InputCheck

# Too wide a window gets bars at its sides, and the pointer is counted from the picture's bottom-left corner.
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 600
shows "Screen: 450x600"
click 500 300
shows "Taps: 2"
xdotool mousemove 300 100 mousedown 1 mousemove 340 70 mouseup 1
shows "Drag: 40, 30"
click 500 350
sleep 1 # The keyboard is switched on by the frames that follow the click.
xdotool type "Orbs" && xdotool key BackSpace Return
shows "Entered: Orb"

# Losing the focus is going to the background, which saves.
xdotool mousemove 1200 700 windowfocus "$(xdotool search --maxdepth 0 --name '' 2>/dev/null)"
eventually grep -qF '"inputCheckTaps": 2' "$scratch/orbfall/prefs.json"
xdotool windowfocus "$window"
shows "Away: 1"

click 500 300
shows "Taps: 3"
quit_by TERM

launch --size 300x500
shows "Screen: 300x500"
shows "Taps: 3"
quit_by INT

#!/usr/bin/env bash
# The installed game runs from its prefix alone, with a desktop entry and an icon, in at most 60 MiB.
# release-only
source "$(dirname "$0")/common.sh"
prefix=$scratch/prefix
cmake --install "$bin/.." --prefix "$prefix" >"$scratch/install.log" || fail "the install failed"

[[ -z $(find "$prefix" -type l) ]] || fail "the install holds links: $(find "$prefix" -type l | head -n 3)"
size=$(du -sm "$prefix" | cut -f1)
((size <= 60)) || fail "the install takes $size MiB"
entry=$prefix/share/applications/orbfall.desktop
grep -qx 'Exec=orbfall' "$entry" && grep -qx 'Icon=orbfall' "$entry" || fail "the desktop entry does not start the game"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/orbfall.svg" || fail "there is no icon"
[[ $("$prefix/bin/orbfall" --version) == "orbfall "* ]] || fail "the installed game does not start"

# The game itself, in a window, from the splash to the menu.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
eventually test -s "$scratch/display"
export DISPLAY=":$(<"$scratch/display")" SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$scratch/home" LSAN_OPTIONS=detect_leaks=0
(cd / && exec "$prefix/bin/orbfall") 2>"$scratch/game.log" &
game=$!
eventually xdotool search --onlyvisible --name '^Orbfall$'
sleep 3
kill -TERM "$game"
wait "$game" || fail "the installed game did not quit cleanly"
[[ -s $scratch/home/orbfall/prefs.json ]] || fail "the installed game saved nothing"
! grep -q '^error' "$scratch/game.log" || fail "the installed game logged an error"
echo "installed in $size MiB"

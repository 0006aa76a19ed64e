#!/usr/bin/env bash
# The game where things are against it: a read-only or a full data folder, no sound device, a tiny or a huge
# window, and a locale that writes numbers with a comma. It plays on, or says plainly why it cannot.
# release-only
source "$(dirname "$0")/common.sh"
drive=("$bin/orbfall-drive" --seed 4)
printf 'monkey 200\nbackground\nstate\n' >"$scratch/play"

# plays FOLDER [ENV...]: the same seeded play, in a data folder of its own; its answer goes to FOLDER.out.
plays() {
    local folder=$1
    shift
    env "$@" "${drive[@]}" --data-dir "$folder" "$scratch/play" >"$folder.out" 2>"$folder.log" ||
        fail "the game did not play with $* in $folder: $(grep -v '^info' "$folder.log" | tail -n 3)"
}
# mounts KIND FOLDER: a folder on a file system of its own, made read-only or full; false where that needs a root
# that this is not.
mounts() {
    mkdir -p "$2"
    ((EUID == 0)) || return 1
    case $1 in
    read-only) mount --bind "$2" "$2" && mount -o remount,ro,bind "$2" ;;
    full) mount -t tmpfs -o size=256k tmpfs "$2" ;;
    esac || return 1
    trap 'umount "$scratch/read-only" "$scratch/full" 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true;
          wait; rm -rf "$scratch"' EXIT
}

plays "$scratch/plain"
grep -q '"save":{' "$scratch/plain.out" || fail "the plain play saved nothing"

# Numbers are read and written alike under a German locale, so that the same seed plays the same game.
mkdir -p "$scratch/locales"
if localedef -i de_DE -f UTF-8 "$scratch/locales/de_DE.utf8" 2>/dev/null; then
    plays "$scratch/german" LOCPATH="$scratch/locales" LC_ALL=de_DE.UTF-8
    cmp -s "$scratch/plain.out" "$scratch/german.out" || fail "the German locale changed the game"
    cmp -s "$scratch/plain/prefs.json" "$scratch/german/prefs.json" || fail "the German locale changed the store"
else
    echo "skipped the comma locale: localedef has no de_DE here"
fi

# A folder that cannot be written is refused at the start, by name.
if mounts read-only "$scratch/read-only"; then
    refuses "Cannot use the data folder $scratch/read-only: Read-only file system" \
        "${drive[@]}" --data-dir "$scratch/read-only" "$scratch/play"
else
    echo "skipped the read-only folder: it takes a mount"
fi

# A full folder: the game plays on with its store in memory, keeps the last one that was written, and warns.
if mounts full "$scratch/full"; then
    cp -r "$scratch/plain/." "$scratch/full" && rm "$scratch/full/lock" "$scratch/full/analytics.jsonl"
    dd if=/dev/zero of="$scratch/full/filler" bs=4k 2>/dev/null || true
    before=$(<"$scratch/full/prefs.json")
    plays "$scratch/full"
    grep -q "^warning: Cannot write $scratch/full/prefs.json: No space left on device" "$scratch/full.log" ||
        fail "the full folder was not reported"
    [[ $(<"$scratch/full/prefs.json") == "$before" ]] || fail "the full folder lost its store"
else
    echo "skipped the full folder: it takes a mount"
fi

# The real game in a window: no sound device, and windows far too small and far too large for the desktop. The
# sound library is sent to a device that is not there, which it would complain of at length.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
eventually test -s "$scratch/display"
printf '[alsa]\ndevice = nowhere\n' >"$scratch/no-sound.conf"
export DISPLAY=":$(<"$scratch/display")" SDL_VIDEODRIVER=x11 LSAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=alsa \
    ALSOFT_CONF="$scratch/no-sound.conf"
for size in 100x100 5000x5000; do
    "$bin/orbfall" --size "$size" --data-dir "$scratch/window-$size" 2>"$scratch/window-$size.log" &
    game=$!
    eventually xdotool search --onlyvisible --name '^Orbfall$'
    window=$(xdotool search --onlyvisible --name '^Orbfall$')
    sleep 2
    read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')
    ((width <= 1280 && height <= 800)) || fail "a $size window is ${width}x$height on a desktop of 1280x800"
    kill -TERM "$game"
    wait "$game" || fail "the $size window did not quit cleanly"
    ! grep -q '^error' "$scratch/window-$size.log" || fail "the $size window logged an error"
done
said=$(grep -c 'No sound device; playing without sound' "$scratch/window-100x100.log" || true)
((said == 1)) || fail "the game said $said times that it has no sound, not once"
! grep -E '^(ALSA lib|AL lib)' "$scratch/window-100x100.log" || fail "the sound library's complaints reached the terminal"

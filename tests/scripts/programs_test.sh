#!/usr/bin/env bash
# The two programs as seen from a shell: their output, their exit status and what they say about bad input.
source "$(dirname "$0")/common.sh"
game=("$bin/orbfall" --scene InputCheck --data-dir "$scratch/data")
drive=("$bin/orbfall-drive" --scene InputCheck)

[[ $("$bin/orbfall" --version) =~ ^orbfall\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version"

printf 'monkey 100\nstate\n' >"$scratch/script"
play() { "${drive[@]}" --seed "$1" "$scratch/script" 2>"$scratch/drive.log"; }
first=$(play 7)
[[ $first == '{"scene":"InputCheck"'*'}' ]] || fail "standard output holds more than the answer: $first"
[ "$(play 7)" = "$first" ] || fail "one seed gave two runs"
[ "$(play 8)" != "$first" ] || fail "two seeds gave one run"

refuses "--colour" "${game[@]}" --colour
refuses "'540' is not WxH" "${game[@]}" --size 540
refuses "no scene named 'Nowhere'" "$bin/orbfall-drive" --scene Nowhere
refuses "Cannot use the data folder $scratch/script/x" "${drive[@]}" --data-dir "$scratch/script/x"
refuses "Cannot read the script $scratch/missing" "${drive[@]}" "$scratch/missing"
refuses "line 2 (fly): there is no command" "${drive[@]}" <<<$'wait 1\nfly'
refuses "there is no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "${game[@]}"
refuses "OpenGL ES 3.0" env SDL_VIDEODRIVER=dummy "${game[@]}"

# A program moved away from its assets.
mkdir "$scratch/bin" && cp "$bin/orbfall-drive" "$scratch/bin"
refuses "share/orbfall" "$scratch/bin/orbfall-drive" --scene InputCheck <<<"shot $scratch/shot.png"

# An error in the log fails a run whose commands all succeeded.
mkdir -p "$scratch/blocked/prefs.json.tmp"
refuses "Cannot write" "${drive[@]}" --data-dir "$scratch/blocked" <<<'tap Count'

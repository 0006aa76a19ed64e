#!/usr/bin/env bash
# Random play finds no fault for a rich player whom every ad reaches, nor for one who owns everything and sees none.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/meta_saves.sh"

# romp KIND AD_FILL SEED LEVEL: LEVEL tells that the save was read.
romp() {
    local kind=$1 fill=$2 seed=$3 level=$4 answer
    meta_save "$kind" "$scratch/$kind" "$fill"
    answer=$("$bin/orbfall-drive" --data-dir "$scratch/$kind" --seed "$seed" <<<$'wait 6\nstate\nmonkey 300' \
        2>"$scratch/$kind.log") || fail "the monkey with the $kind save and adFill $fill: $(tail -n 1 "$scratch/$kind.log")"
    [[ $answer == *'"save":{"level":'$level,* ]] || fail "the $kind save was not read: $answer"
}

romp rich all 4 12
romp complete none 9 60

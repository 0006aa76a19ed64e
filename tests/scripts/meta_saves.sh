# Sourced: prepares the data folder of a meta game player.
#
#     meta_save KIND FOLDER [AD_FILL]
#
# KIND is `new` (an empty folder), `rich` (many coins, keys, tickets and lives, a few levels in) or `complete`
# (owns every ball at its top look, every trail, sky and road, has claimed the whole pass and the event).
# AD_FILL is `rewarded`, `all` or `none`, and goes into services.json.

# repeated COUNT TEXT: COUNT copies of TEXT, comma-separated.
repeated() {
    local count=$1 text=$2 index
    printf '%s' "$text"
    for ((index = 1; index < count; ++index)); do printf ',%s' "$text"; done
}

meta_record() {
    case $1 in
    rich)
        printf '{"level":12,"coin":5000000,"ticket":500,"key_cur":3,"live":5,"coun_magnet":40}'
        ;;
    complete)
        local upgrades=() id
        for ((id = 0; id < 40; ++id)); do upgrades+=("{\"idBall\":$id,\"level\":3}"); done
        printf '{"level":60,"coin":250000,"ticket":60,"key_cur":2,"live":5,"coun_magnet":10,'
        printf '"listBall":{"unlock_item":[%s]},' "$(repeated 40 true)"
        printf '"listTrail":{"unlock_item":[%s]},' "$(repeated 15 true)"
        printf '"listSkyBox":{"unlock_item":[%s]},' "$(repeated 20 true)"
        printf '"listRoad":{"unlock_item":[%s]},' "$(repeated 20 true)"
        printf '"Upgrade":{"dataLevels":[%s]},' "$(IFS=,; echo "${upgrades[*]}")"
        printf '"batlePass":{"level_batlepass":31,"unlock_itemvip":[%s],"unlock_itemfree":[%s]},' \
            "$(repeated 31 true)" "$(repeated 31 true)"
        printf '"halloweenEvent":{"LevelCur":15,"ClaimRw":true}}'
        ;;
    esac
}

meta_save() {
    local kind=$1 folder=$2 fill=${3:-rewarded}
    mkdir -p "$folder"
    printf '{"adFill": "%s"}\n' "$fill" >"$folder/services.json"
    [ "$kind" = new ] && return
    # The record is saved as one string within the flat preferences object.
    printf '{"Data_User": "%s"}\n' "$(meta_record "$kind" | sed 's/"/\\"/g')" >"$folder/prefs.json"
}

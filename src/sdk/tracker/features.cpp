/*
 * Turns the event records into the parameter lists that are sent with them. The conversions share
 * one path: texts are passed as they are, enumerators become text through Name, and WithTexts
 * copies those that are not empty, in the order written here. The keys and enumerator names are
 * string literals, so the compiler does not notice when they drift from the header, and a renamed
 * field or enumerator has to be changed in both places.
 */
#include "sdk/tracker/features.h"

#include "sdk/enum_name.h"

namespace orb {
namespace {

/// `names` are those of the values after NONE.
template <class Enum>
std::string_view Name(Enum value, std::initializer_list<std::string_view> names) {
    // The 1 is the number of the first name, as NONE is 0. `_feedback` is 2 and so takes the
    // second name in its list. The names must therefore stand in the order of the enumerators.
    return EnumName(value, names, 1);
}

}  // namespace

ParameterList Feature_RATING::ToParameters() const {
    // The braces hold views into this record, which WithTexts copies into strings before the
    // statement ends, so the list may outlive the record. With `star` set to "5" and the rest
    // untouched, the result is the single parameter star = "5".
    return WithTexts({}, {{"star", star},
                          {"action_name", Name(action_name, {"_rating", "_feedback"})},
                          {"position", Name(position, {"_dailybonus", "_pinball"})},
                          {"ContentFeedback", ContentFeedback}});
}

ParameterList Feature_LOADING_SCREEN::ToParameters() const {
    return WithTexts({}, {{"action_name", Name(action_name, {"_start", "_end"})}, {"level", level}});
}

ParameterList Feature_CHEST::ToParameters() const {
    // `is_receipt` has three outcomes: `_yes` and `_no` are both sent as text, and NONE leaves the
    // parameter out, so "no" and "not stated" stay apart.
    return WithTexts({}, {{"action_name", Name(action_name, {"_start", "_unlock"})},
                          {"level", level},
                          {"index", index},
                          {"type_unlock", Name(type_unlock, {"_free", "_ads"})},
                          {"is_receipt", Name(is_receipt, {"_yes", "_no"})},
                          {"ball_id", ball_id}});
}

ParameterList Feature_HOME_MENU::ToParameters() const {
    return WithTexts({}, {{"action_name", Name(action_name, {"_start"})}, {"level", level}});
}

ParameterList Feature_POP_UP::ToParameters() const {
    return WithTexts({}, {{"action_name", Name(action_name, {"_open", "_unlock"})},
                          {"pop_up_name", Name(pop_up_name, {"_panel_suggest_unlock", "_pop_up_rate"})},
                          {"level", level}});
}

ParameterList Feature_EVENT_GAME::ToParameters() const {
    // `_complete_screen` is 3 and takes the third name. A name added in the middle of this list
    // alone would shift those after it.
    return WithTexts({}, {{"action_name", Name(action_name, {"_start", "_finish", "_complete_screen"})},
                          {"level", level},
                          {"name_event", Name(name_event, {"_halloween"})}});
}

ParameterList Feature_UPGRADE::ToParameters() const {
    // These are all plain texts, so the caller formats the figures. A level of "0" is sent, since
    // it is not empty.
    return WithTexts({}, {{"level", level},
                          {"item_id", item_id},
                          {"upgrade_type", upgrade_type},
                          {"upgrade_level", upgrade_level},
                          {"item_level", item_level}});
}

ParameterList Feature_CLICK_BUTTON::ToParameters() const {
    // `position` is the caller's own text here, while in Feature_RATING it comes from an
    // enumeration.
    return WithTexts({}, {{"button_name", button_name}, {"position", position}, {"level", level}});
}

ParameterList Feature_UNLOCK_ITEM::ToParameters() const {
    // The two lists are counted separately: `_mono` is 4 in the first and `_theme` is 3 in the
    // second.
    return WithTexts({}, {{"unlock_type", Name(unlock_type, {"_ads", "_coin", "_daily_bonus", "_mono"})},
                          {"item_type", Name(item_type, {"_ball", "_trail", "_theme"})},
                          {"level", level},
                          {"value", value},
                          {"item_id", item_id}});
}

ParameterList Feature_DAILY_BONUS::ToParameters() const {
    return WithTexts({},
                     {{"type_bonus", Name(type_bonus, {"_free", "_ads"})}, {"item_id", item_id}, {"amount", amount}});
}

ParameterList Feature_PROCESS_UNLOCK::ToParameters() const {
    return WithTexts({}, {{"level", level}, {"process_percent", process_percent}, {"ball_id", ball_id}});
}

ParameterList Feature_SELECT_ITEM::ToParameters() const {
    // `item_type` goes out as the caller wrote it, without passing through Name as it does in
    // Feature_UNLOCK_ITEM.
    return WithTexts({}, {{"action_name", Name(action_name, {"_view", "_use"})},
                          {"item_id", item_id},
                          {"level", level},
                          {"item_type", item_type}});
}

ParameterList Feature_MAGNET::ToParameters() const {
    return WithTexts({}, {{"position", position},
                          {"action_name", Name(action_name, {"_in", "_out"})},
                          {"value", value},
                          {"level", level},
                          {"type", Name(type, {"_ads", "_coin"})}});
}

ParameterList Feature_AD_TRACK::ToParameters() const {
    // Of these fields only `action_name` comes from a fixed set; `_load_fail` is 3 and gives the
    // third name. The error texts need no special case for a successful step, because left empty
    // they drop out.
    return WithTexts(
        {}, {{"ad_source", ad_source},
             {"ad_platform", ad_platform},
             {"mediation_error_info", mediation_error_info},
             {"action_name", Name(action_name, {"_request", "_load", "_load_fail", "_show", "_show_fail", "_click"})},
             {"status_internet", status_internet},
             {"placement", placement},
             {"ad_format", ad_format},
             {"ad_unit_name", ad_unit_name},
             {"network_error_info", network_error_info}});
}

ParameterList Feature_PIN_BALL::ToParameters() const {
    // `_finish` comes before `_start`, the reverse of the order in Feature_EVENT_GAME, and the
    // enumeration agrees: `_start` is 2 and takes the second name. Putting the names in the more
    // usual order here alone would report starts as finishes.
    return WithTexts({}, {{"action_name", Name(action_name, {"_finish", "_start"})}, {"level", level}});
}

ParameterList Feature_MONO::ToParameters() const {
    // The three yes/no answers are independent, and one left at NONE is absent rather than sent as
    // "_no".
    return WithTexts({}, {{"item_name", item_name},
                          {"spin_again", Name(spin_again, {"_yes", "_no"})},
                          {"play_level", Name(play_level, {"_yes", "_no"})},
                          {"view_ads", Name(view_ads, {"_yes", "_no"})},
                          {"level", level}});
}

}  // namespace orb

/*
 * Plain records that each describe one analytics event by its name, its fields and a conversion to
 * a parameter list. The constant `kEventName` and the const `ToParameters` are what the concept
 * IParametersConvert asks for, so a record lacking either is refused by `TrackerManager::LogEvent`
 * at compile time. Fields start out unsent, and a caller sets just those it knows. The records are
 * aggregates, so designated initializers must follow the order of the fields, and reordering these
 * can break callers.
 */
#pragma once

#include "sdk/tracker/parameter.h"

// One record for each kind of analytics event, to be filled and handed to `TrackerManager::LogEvent`. A field is sent
// under its own name, an enumerator as its own name; an empty text and NONE are not sent.

namespace orb {

struct Feature_RATING {
    static constexpr std::string_view kEventName = "rating";
    // NONE has to stay first in these enumerations: `{}` gives a field the value 0, and the
    // conversion counts the names that are sent from 1.
    enum class ACTION_NAME { NONE, _rating, _feedback };
    enum class POSITION { NONE, _dailybonus, _pinball };

    std::string star{};
    ACTION_NAME action_name{};
    POSITION position{};
    // The parameter is sent with these same capitals, unlike the lower-case names of the other
    // fields.
    std::string ContentFeedback{};

    ParameterList ToParameters() const;
};

struct Feature_LOADING_SCREEN {
    static constexpr std::string_view kEventName = "loading_screen";
    // The leading underscore is part of what is sent: `_start` goes out as "_start".
    enum class ACTION_NAME { NONE, _start, _end };

    ACTION_NAME action_name{};
    std::string level{};

    ParameterList ToParameters() const;
};

struct Feature_CHEST {
    static constexpr std::string_view kEventName = "chest";
    enum class ACTION_NAME { NONE, _start, _unlock };
    enum class TYPE_UNLOCK { NONE, _free, _ads };
    // NONE means that nothing is said about it, which differs from `_no`, a value that is sent.
    enum class IS_RECEIPT { NONE, _yes, _no };

    ACTION_NAME action_name{};
    std::string level{};
    std::string index{};
    TYPE_UNLOCK type_unlock{};
    IS_RECEIPT is_receipt{};
    std::string ball_id{};

    ParameterList ToParameters() const;
};

struct Feature_HOME_MENU {
    static constexpr std::string_view kEventName = "home_menu";
    enum class ACTION_NAME { NONE, _start };

    ACTION_NAME action_name{};
    std::string level{};

    ParameterList ToParameters() const;
};

struct Feature_POP_UP {
    static constexpr std::string_view kEventName = "pop_up";
    enum class ACTION_NAME { NONE, _open, _unlock };
    // Separate from ACTION_NAME, with a name list of its own in ToParameters, so either can grow
    // without touching the other.
    enum class POP_UP_NAME { NONE, _panel_suggest_unlock, _pop_up_rate };

    ACTION_NAME action_name{};
    POP_UP_NAME pop_up_name{};
    std::string level{};

    ParameterList ToParameters() const;
};

struct Feature_EVENT_GAME {
    static constexpr std::string_view kEventName = "event_game";
    // A new enumerator needs its name at the same place in ToParameters. If one were put before
    // `_finish` here alone, `_finish` would become 3 and go out as "_complete_screen".
    enum class ACTION_NAME { NONE, _start, _finish, _complete_screen };
    enum class NAME_EVENT { NONE, _halloween };

    ACTION_NAME action_name{};
    std::string level{};
    NAME_EVENT name_event{};

    ParameterList ToParameters() const;
};

struct Feature_UPGRADE {
    static constexpr std::string_view kEventName = "upgrade";

    // Figures are held as text because empty text is the mark for "not sent"; a number would have
    // no such value to spare, as 0 may be a real level.
    std::string level{};
    std::string item_id{};
    std::string upgrade_type{};
    std::string upgrade_level{};
    std::string item_level{};

    ParameterList ToParameters() const;
};

struct Feature_CLICK_BUTTON {
    static constexpr std::string_view kEventName = "click_button";

    std::string button_name{};
    // Free text, not the POSITION of Feature_RATING, so its spelling is up to the caller.
    std::string position{};
    std::string level{};

    ParameterList ToParameters() const;
};

struct Feature_UNLOCK_ITEM {
    static constexpr std::string_view kEventName = "unlock_item";
    // The position in this list decides the name sent: `_daily_bonus` is 3 and takes the third
    // name in ToParameters.
    enum class UNLOCK_TYPE { NONE, _ads, _coin, _daily_bonus, _mono };
    enum class ITEM_TYPE { NONE, _ball, _trail, _theme };

    UNLOCK_TYPE unlock_type{};
    ITEM_TYPE item_type{};
    std::string level{};
    std::string value{};
    std::string item_id{};

    ParameterList ToParameters() const;
};

struct Feature_DAILY_BONUS {
    static constexpr std::string_view kEventName = "daily_bonus";
    // The same values as Feature_CHEST::TYPE_UNLOCK but a type of its own, so the two cannot be
    // assigned to each other.
    enum class TYPE_BONUS { NONE, _free, _ads };

    TYPE_BONUS type_bonus{};
    std::string item_id{};
    std::string amount{};

    ParameterList ToParameters() const;
};

struct Feature_PROCESS_UNLOCK {
    static constexpr std::string_view kEventName = "process_unlock";

    std::string level{};
    // Sent exactly as given, so the caller settles the rounding and whether a percent sign is
    // included.
    std::string process_percent{};
    std::string ball_id{};

    ParameterList ToParameters() const;
};

struct Feature_SELECT_ITEM {
    static constexpr std::string_view kEventName = "select_item";
    enum class ACTION_NAME { NONE, _view, _use };

    ACTION_NAME action_name{};
    std::string item_id{};
    std::string level{};
    // Free text here but an enumeration in Feature_UNLOCK_ITEM. A caller who wants the values of
    // both events to match must write the underscore itself, as in "_ball".
    std::string item_type{};

    ParameterList ToParameters() const;
};

struct Feature_MAGNET {
    static constexpr std::string_view kEventName = "magnet";
    enum class ACTION_NAME { NONE, _in, _out };
    enum class TYPE { NONE, _ads, _coin };

    std::string position{};
    ACTION_NAME action_name{};
    std::string value{};
    std::string level{};
    // Sent under the key "type"; the enumeration's name differs from it in case alone.
    TYPE type{};

    ParameterList ToParameters() const;
};

struct Feature_AD_TRACK {
    static constexpr std::string_view kEventName = "ad_track";
    // One record serves all of these steps. For a failed load the caller sets `_load_fail` and
    // whichever error text it has, and the fields left empty are not sent.
    enum class ACTION_NAME { NONE, _request, _load, _load_fail, _show, _show_fail, _click };

    std::string ad_source{};
    std::string ad_platform{};
    std::string mediation_error_info{};
    ACTION_NAME action_name{};
    std::string status_internet{};
    std::string placement{};
    std::string ad_format{};
    std::string ad_unit_name{};
    std::string network_error_info{};

    ParameterList ToParameters() const;
};

struct Feature_PIN_BALL {
    static constexpr std::string_view kEventName = "pin_ball";
    // `_finish` is 1 and `_start` is 2, and the name list in ToParameters keeps this order, so the
    // two must be changed together.
    enum class ACTION_NAME { NONE, _finish, _start };

    ACTION_NAME action_name{};
    std::string level{};

    ParameterList ToParameters() const;
};

struct Feature_MONO {
    static constexpr std::string_view kEventName = "mono";
    // Three types with equal values, so that an answer meant for one field does not compile when
    // given to another.
    enum class SPIN_AGAIN { NONE, _yes, _no };
    enum class PLAY_LEVEL { NONE, _yes, _no };
    enum class VIEW_ADS { NONE, _yes, _no };

    std::string item_name{};
    SPIN_AGAIN spin_again{};
    PLAY_LEVEL play_level{};
    VIEW_ADS view_ads{};
    std::string level{};

    ParameterList ToParameters() const;
};

struct Feature_SESSION_START {
    static constexpr std::string_view kEventName = "session_start";

    // The concept asks for this method even when there is nothing to add. With an empty list the
    // event is sent by its name alone.
    ParameterList ToParameters() const { return {}; }
};

struct Feature_APP_REMOVE {
    static constexpr std::string_view kEventName = "app_remove";

    ParameterList ToParameters() const { return {}; }
};

}  // namespace orb

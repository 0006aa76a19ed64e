/*
 * Builds one tracker feature from the arguments of each push call and hands it to
 * `TrackerManager::LogEvent` at once. No state is kept between calls. Numbers are sent as text,
 * and choices that a call implies, such as viewing against using an item, are filled in here.
 * Fields that a call does not name keep the feature's own defaults. The designated initialisers
 * must follow the order in which the feature declares its fields, or C++20 rejects them.
 */
#include "services/analytics/app_tracking_event.h"

#include "engine/platform/device.h"
#include "sdk/tracker/tracker_manager.h"

namespace orb {

using std::to_string;

// The strings come by value and are moved on, so a caller that passes a temporary pays for no
// copy.
void AppTrackingEvent::Push_Event_Click_Button(std::string btn_name, std::string position, int level) {
    TrackerManager::LogEvent(Feature_CLICK_BUTTON{
        .button_name = std::move(btn_name), .position = std::move(position), .level = to_string(level)});
}

// Most arguments are plain ints, so swapped ones still compile. At player level 12, raising the
// `_bounce` of ball 3, itself at level 5, to 2 sends level "12", item_id "3", item_level "5" and
// upgrade_level "2".
void AppTrackingEvent::Push_Event_Upgrade_Ball(int level, int ball_id, int ball_level, BallSkillType skill,
                                               int upgrade_level) {
    // The list of names repeats `BallSkillType` in its order, so a new or moved enumerator needs
    // the same change here.
    TrackerManager::LogEvent(
        Feature_UPGRADE{.level = to_string(level),
                        .item_id = to_string(ball_id),
                        .upgrade_type = std::string(EnumName(skill, {"_handling", "_bounce", "_speed"})),
                        .upgrade_level = to_string(upgrade_level),
                        .item_level = to_string(ball_level)});
}

// Stars and written feedback share one feature and are told apart by `action_name`. This call
// leaves `ContentFeedback` at its default, and the feedback call does the same with `star`.
void AppTrackingEvent::Push_Event_Rating_RateStar(Feature_RATING::POSITION positionShow, int stars) {
    TrackerManager::LogEvent(Feature_RATING{
        .star = to_string(stars), .action_name = Feature_RATING::ACTION_NAME::_rating, .position = positionShow});
}

void AppTrackingEvent::Push_Event_Rating_FeedBack(Feature_RATING::POSITION positionShow, std::string feedBack) {
    TrackerManager::LogEvent(Feature_RATING{.action_name = Feature_RATING::ACTION_NAME::_feedback,
                                            .position = positionShow,
                                            .ContentFeedback = std::move(feedBack)});
}

// `value` comes before `level` in the call but after it in the feature, so match the two by name
// and not by position.
void AppTrackingEvent::Push_Event_Unlock_Item(Feature_UNLOCK_ITEM::ITEM_TYPE itemType, std::string item_id,
                                              Feature_UNLOCK_ITEM::UNLOCK_TYPE unlock_type, int value, int level) {
    TrackerManager::LogEvent(Feature_UNLOCK_ITEM{.unlock_type = unlock_type,
                                                 .item_type = itemType,
                                                 .level = to_string(level),
                                                 .value = to_string(value),
                                                 .item_id = std::move(item_id)});
}

void AppTrackingEvent::Push_Event_Daily_Bonus(std::string item_id, int amount,
                                              Feature_DAILY_BONUS::TYPE_BONUS type_bonus) {
    TrackerManager::LogEvent(
        Feature_DAILY_BONUS{.type_bonus = type_bonus, .item_id = std::move(item_id), .amount = to_string(amount)});
}

// Reported as progress towards unlocking a ball. The percentage is passed on as it comes, without
// a clamp, so its range is up to the caller.
void AppTrackingEvent::Push_Event_Gift_Box(std::string ball_id, int process_percent, int level) {
    TrackerManager::LogEvent(Feature_PROCESS_UNLOCK{
        .level = to_string(level), .process_percent = to_string(process_percent), .ball_id = std::move(ball_id)});
}

// Sends the same feature as `Push_Event_Select_Item`; only the action, `_view` here and `_use`
// there, separates the two.
void AppTrackingEvent::Push_Event_View_Item(std::string item_type, std::string item_id, int level) {
    TrackerManager::LogEvent(Feature_SELECT_ITEM{.action_name = Feature_SELECT_ITEM::ACTION_NAME::_view,
                                                 .item_id = std::move(item_id),
                                                 .level = to_string(level),
                                                 .item_type = std::move(item_type)});
}

void AppTrackingEvent::Push_Event_Select_Item(std::string item_type, std::string item_id, int level) {
    TrackerManager::LogEvent(Feature_SELECT_ITEM{.action_name = Feature_SELECT_ITEM::ACTION_NAME::_use,
                                                 .item_id = std::move(item_id),
                                                 .level = to_string(level),
                                                 .item_type = std::move(item_type)});
}

// `_in` marks magnets coming in, with the amount and the type.
void AppTrackingEvent::Push_Event_Get_Magnet(std::string position, int level, Feature_MAGNET::TYPE currencyType,
                                             int value) {
    TrackerManager::LogEvent(Feature_MAGNET{.position = std::move(position),
                                            .action_name = Feature_MAGNET::ACTION_NAME::_in,
                                            .value = to_string(value),
                                            .level = to_string(level),
                                            .type = currencyType});
}

// The counterpart of `Push_Event_Get_Magnet`: `_out` marks a use, and `value` and `type` are left
// at their defaults.
void AppTrackingEvent::Push_Event_Use_Magnet(std::string position, int level) {
    TrackerManager::LogEvent(Feature_MAGNET{
        .position = std::move(position), .action_name = Feature_MAGNET::ACTION_NAME::_out, .level = to_string(level)});
}

// The two flags are independent: a chest opened with a key whose content was not received is sent
// as `_free` and `_no`. Both are bools side by side, so swapping them compiles and sends `_ads`
// and `_yes` instead.
void AppTrackingEvent::Push_Event_Chest_EndGame(std::string ball_id, bool is_received, bool useKey) {
    using Chest = Feature_CHEST;
    TrackerManager::LogEvent(Chest{.action_name = Chest::ACTION_NAME::_unlock,
                                   .type_unlock = useKey ? Chest::TYPE_UNLOCK::_free : Chest::TYPE_UNLOCK::_ads,
                                   .is_receipt = is_received ? Chest::IS_RECEIPT::_yes : Chest::IS_RECEIPT::_no,
                                   .ball_id = std::move(ball_id)});
}

// A loading phase makes two events of the same feature. `LoadingScreen` sends the first when it is
// enabled and the second when it is disabled.
void AppTrackingEvent::Push_Event_Loading(bool isStart, int level) {
    using enum Feature_LOADING_SCREEN::ACTION_NAME;
    TrackerManager::LogEvent(Feature_LOADING_SCREEN{.action_name = isStart ? _start : _end, .level = to_string(level)});
}

// The push calls do not ask this first; they log whether or not the network can be reached.
bool AppTrackingEvent::HasInternet() {
    return Device::IsNetworkReachable();
}

}  // namespace orb

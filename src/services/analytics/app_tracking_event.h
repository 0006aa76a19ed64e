#pragma once

#include "sdk/tracker/features.h"

namespace orb {

/// The three parts of a ball that can be upgraded.
enum class BallSkillType { _handling, _bounce, _speed };

/// Turns what a player does in the meta game into the tracker's events. `position` names the screen.
class AppTrackingEvent {
public:
    static void Push_Event_Click_Button(std::string btn_name, std::string position, int level);
    static void Push_Event_Upgrade_Ball(int level, int ball_id, int ball_level, BallSkillType skill, int upgrade_level);
    static void Push_Event_Rating_RateStar(Feature_RATING::POSITION positionShow, int stars);
    static void Push_Event_Rating_FeedBack(Feature_RATING::POSITION positionShow, std::string feedBack);
    static void Push_Event_Unlock_Item(Feature_UNLOCK_ITEM::ITEM_TYPE itemType, std::string item_id,
                                       Feature_UNLOCK_ITEM::UNLOCK_TYPE unlock_type, int value, int level);
    static void Push_Event_Daily_Bonus(std::string item_id, int amount, Feature_DAILY_BONUS::TYPE_BONUS type_bonus);
    static void Push_Event_Gift_Box(std::string ball_id, int process_percent, int level);
    static void Push_Event_View_Item(std::string item_type, std::string item_id, int level);
    static void Push_Event_Select_Item(std::string item_type, std::string item_id, int level);
    static void Push_Event_Get_Magnet(std::string position, int level, Feature_MAGNET::TYPE currencyType, int value);
    static void Push_Event_Use_Magnet(std::string position, int level);
    static void Push_Event_Chest_EndGame(std::string ball_id, bool is_received, bool useKey);
    static void Push_Event_Loading(bool isStart, int level);

    // A run reports its progress here, but no event is defined for it.
    static void Push_Event_Level_Status_Start_Level(int /*level*/) {}
    static void Push_Event_Level_Status_Checkpoint(int /*level*/, int /*check_point_index*/, int /*duration*/) {}
    static void Push_Event_Level_Status_Finish(int /*level*/, int /*duration*/, int /*helpCount*/) {}

    static bool HasInternet();
};

}  // namespace orb

/*
 * Gives analytics events typed values for their statuses and places, and the way from such a value
 * to text. An event passes its enumerator to Lower, which calls the Name overload for that type
 * and lower-cases the result. The numbers are written out because Name uses them as table
 * positions, so they must run from 0 without gaps.
 */
#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

// The enumerations whose value names analytics records carry. Name gives the declared name,
// Lower the name in lower case, as most events log it.
enum class ActionBankStatus : std::int32_t { Buy_tap = 0, Icon_tap = 1, Move = 2 };
enum class AdvButtonStatus : std::int32_t { Available = 0, Press = 1 };
// Inserting a value in the middle would shift the later numbers and make them read their
// neighbours' names unless the table shifts too.
enum class BattleArenaStatus : std::int32_t {
    Available = 0,
    Open = 1,
    Enter_league = 2,
    Boss_prepair = 3,
    Boss_start = 4,
    Boss_complete = 5,
    Boss_failed = 6,
    Team_resurrection = 7,
    Card_resurrection = 8
};
enum class BattleStatus : std::int32_t { Start = 0, Failed = 1, Complete = 2 };
enum class BuyBankType : std::int32_t { Bank_buy = 0, Market_buy = 1 };
enum class CharBurningStatus : std::int32_t { Start = 0, Finish = 1, Delete = 2 };
enum class CollectionStatus : std::int32_t {
    Window_open = 0,
    Tab_inventory_open = 1,
    Tab_character_open = 2
};
enum class DailyRewardPlace : std::int32_t { Daily = 0, Chest = 1 };
enum class EventsMessageActionStatus : std::int32_t {
    Message_open = 0,
    Message_open_new = 1,
    Message_share = 2
};
enum class FreeOfferStatus : std::int32_t { Free = 0, Ads = 1 };
enum class MessageEventsWindowStatus : std::int32_t { Window_open = 0, Window_open_red_dot = 1 };
enum class ModePlace : std::int32_t { Music = 0, Sound = 1, Vibration = 2, Parallax = 3 };
// On is the zero value, so a value-initialised ModeStatus means On, not Off.
enum class ModeStatus : std::int32_t { On = 0, Off = 1 };
enum class ModificationTimerStatus : std::int32_t {
    Start = 0,
    Skip_hard = 1,
    Skip_ads = 2,
    Finish = 3,
    Revert = 4
};
enum class NotificationType : std::int32_t { Send = 0, Click = 1, Start_timer = 2 };
// Hard is 3 and Upgrade 4; Name looks up by these numbers, not by the enumerators' spelling.
enum class PaymantPlace : std::int32_t {
    Manual = 0,
    Energy = 1,
    Soft = 2,
    Hard = 3,
    Upgrade = 4,
    DailyQuest = 5,
    Notifications = 6,
    Restore = 7,
    SaveBurningCardOffer = 8
};
// None takes 0, so a value-initialised place means no particular pop-up; it still has a name that
// can be logged.
enum class PopUpPlace : std::int32_t {
    None = 0,
    Engineering_works = 1,
    Disconnect = 2,
    Dead_server = 3,
    Collection_no_currency = 4,
    Exit = 5,
    Nofights = 6,
    Noenergy = 7,
    Cant_bid = 8,
    Reward_error = 9,
    Lvl_up = 10,
    PendingBilling = 11
};
enum class PopUpStatus : std::int32_t { Open = 0, Close = 1 };
enum class ProfileWindowStatus : std::int32_t { Open = 0, Close = 1 };
enum class RateUsWindowStatus : std::int32_t { Open = 0, Close = 1, Rate = 2 };
enum class RewardStatus : std::int32_t { Active = 0, Offline = 1 };
// The lower-case spelling is part of the logged text, as Name returns these names unchanged.
enum class ShowMeHowPlace : std::int32_t {
    none = 0,
    start_daily_quest = 1,
    tutorial_start = 2,
    character_select = 3,
    open_mod_window = 4,
    select_mod = 5,
    start_modification = 6,
    exit_mod_window = 7,
    complete_daily_quest = 8
};
enum class ShowMeHowStatus : std::int32_t {
    none = 0,
    start = 1,
    no_modifier = 2,
    no_character = 3,
    no_soft = 4,
    speedup = 5
};
// None is capitalised, unlike none in the two enums above, so code that names the zero value must
// use the right spelling for each type.
enum class SubTutorialType : std::int32_t {
    None = 0,
    scroll_characters = 1,
    select_character_wo_scroll = 2,
    select_character_after_scroll = 3,
    scroll_mod = 4,
    select_mod_wo_scroll = 5,
    select_mod_after_scroll = 6,
    first_tap_speed_up = 7,
    second_tap_speed_up = 8,
    ok_mutation = 9,
    revert_mutation = 10,
    select_arena = 11,
    close_battle_window = 12,
    hold_battle_window = 13,
    first_bet = 14,
    second_bet = 15,
    third_bet = 16,
    exit_chest_window = 17,
    open_chest_window = 18
};
enum class TutorialStatus : std::int32_t { Start = 0, Fail = 1, Complete = 2 };
// Finish is 2 and not the last value, so a test for a finished vote must compare for equality
// rather than with >=.
enum class VoteStatus : std::int32_t {
    Start = 0,
    Bet = 1,
    Finish = 2,
    Add_energy_ads = 3,
    Add_energy_hard = 4
};

// One overload per enum: scoped enums do not convert implicitly, so the argument's type picks
// exactly one. A new enum needs its own overload before Lower can take it.
std::string Name(ActionBankStatus value);
std::string Name(AdvButtonStatus value);
std::string Name(BattleArenaStatus value);
std::string Name(BattleStatus value);
std::string Name(BuyBankType value);
std::string Name(CharBurningStatus value);
std::string Name(CollectionStatus value);
std::string Name(DailyRewardPlace value);
std::string Name(EventsMessageActionStatus value);
std::string Name(FreeOfferStatus value);
std::string Name(MessageEventsWindowStatus value);
std::string Name(ModePlace value);
std::string Name(ModeStatus value);
std::string Name(ModificationTimerStatus value);
std::string Name(NotificationType value);
std::string Name(PaymantPlace value);
std::string Name(PopUpPlace value);
std::string Name(PopUpStatus value);
std::string Name(ProfileWindowStatus value);
std::string Name(RateUsWindowStatus value);
std::string Name(RewardStatus value);
std::string Name(ShowMeHowPlace value);
std::string Name(ShowMeHowStatus value);
std::string Name(SubTutorialType value);
std::string Name(TutorialStatus value);
std::string Name(VoteStatus value);

// The name in lower case (ASCII).
template <class E>
std::string Lower(E value) {
    // The overload is chosen when the template is instantiated, so a type without a Name fails to
    // compile. The returned string is a copy, which the loop may change freely.
    std::string text = Name(value);
    // Works on A to Z alone and ignores the locale. Underscores and digits pass through:
    // "Skip_hard" becomes "skip_hard", and an out-of-range "7" stays "7".
    for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

}  // namespace kestrune

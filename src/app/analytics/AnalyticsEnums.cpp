/*
 * Turns enum values into the text that analytics records carry. Each Name overload holds a
 * constant table in which a string's position equals its enumerator's number, and hands it to
 * Pick, which does the range check and the lookup for them all. The enums and these tables must
 * therefore change together. Lower builds on the same overloads, so an edited string also changes
 * its lower-case form.
 */
#include "app/analytics/AnalyticsEnums.h"

#include <array>

namespace kestrune {
namespace {

// N is deduced from the table, so the bound follows the declared array size. Taking the value as a
// plain integer lets one template serve each enum.
template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, std::int32_t value) {
    // A number outside the table is written as its digits instead of failing: with a table of
    // three, 2 is the last name, 3 gives "3" and -1 gives "-1".
    if (value < 0 || static_cast<std::size_t>(value) >= N) return std::to_string(value);
    return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string Name(ActionBankStatus value) {
    // To add an enumerator, append its string and raise the array size. A size larger than the
    // number of strings leaves null entries, which a std::string must not be built from; a smaller
    // one does not compile.
    static constexpr std::array<const char*, 3> names{"Buy_tap", "Icon_tap", "Move"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(AdvButtonStatus value) {
    static constexpr std::array<const char*, 2> names{"Available", "Press"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(BattleArenaStatus value) {
    // These strings are what a record shows, so respelling one changes the logged status even when
    // the enumerator keeps its name.
    static constexpr std::array<const char*, 9> names{
        "Available",     "Open",        "Enter_league",      "Boss_prepair",     "Boss_start",
        "Boss_complete", "Boss_failed", "Team_resurrection", "Card_resurrection"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(BattleStatus value) {
    // Failed comes before Complete here, while the arena table has Boss_complete before
    // Boss_failed, so rows cannot be copied between the two.
    static constexpr std::array<const char*, 3> names{"Start", "Failed", "Complete"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(BuyBankType value) {
    static constexpr std::array<const char*, 2> names{"Bank_buy", "Market_buy"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(CharBurningStatus value) {
    static constexpr std::array<const char*, 3> names{"Start", "Finish", "Delete"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(CollectionStatus value) {
    // "Window_open" also stands in the table for MessageEventsWindowStatus; the parameter's type
    // alone decides which table is read.
    static constexpr std::array<const char*, 3> names{"Window_open", "Tab_inventory_open",
                                                      "Tab_character_open"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(DailyRewardPlace value) {
    static constexpr std::array<const char*, 2> names{"Daily", "Chest"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(EventsMessageActionStatus value) {
    // The first string is a prefix of the second, so a search of the records must match the whole
    // text to keep them apart.
    static constexpr std::array<const char*, 3> names{"Message_open", "Message_open_new",
                                                      "Message_share"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(FreeOfferStatus value) {
    static constexpr std::array<const char*, 2> names{"Free", "Ads"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(MessageEventsWindowStatus value) {
    static constexpr std::array<const char*, 2> names{"Window_open", "Window_open_red_dot"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(ModePlace value) {
    static constexpr std::array<const char*, 4> names{"Music", "Sound", "Vibration", "Parallax"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(ModeStatus value) {
    // On is 0, so a bool must not be cast straight to ModeStatus: true would become 1 and read
    // "Off".
    static constexpr std::array<const char*, 2> names{"On", "Off"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(ModificationTimerStatus value) {
    // The two skips sit between Start and Finish, so Finish is 3 here but 1 in CharBurningStatus.
    static constexpr std::array<const char*, 5> names{"Start", "Skip_hard", "Skip_ads", "Finish",
                                                      "Revert"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(NotificationType value) {
    static constexpr std::array<const char*, 3> names{"Send", "Click", "Start_timer"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(PaymantPlace value) {
    // Some names join words without an underscore, so lower-casing loses the word break:
    // DailyQuest becomes "dailyquest".
    static constexpr std::array<const char*, 9> names{
        "Manual",        "Energy",  "Soft",
        "Hard",          "Upgrade", "DailyQuest",
        "Notifications", "Restore", "SaveBurningCardOffer"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(PopUpPlace value) {
    // Positions count across the rows: Exit opens the second row at 5 and Lvl_up the third at 10.
    // Value 0 gives the text "None", not an empty string.
    static constexpr std::array<const char*, 12> names{
        "None",   "Engineering_works", "Disconnect", "Dead_server", "Collection_no_currency",
        "Exit",   "Nofights",          "Noenergy",   "Cant_bid",    "Reward_error",
        "Lvl_up", "PendingBilling"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(PopUpStatus value) {
    static constexpr std::array<const char*, 2> names{"Open", "Close"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(ProfileWindowStatus value) {
    // Same texts as for PopUpStatus, yet a separate overload is needed, since scoped enums do not
    // convert into one another.
    static constexpr std::array<const char*, 2> names{"Open", "Close"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(RateUsWindowStatus value) {
    static constexpr std::array<const char*, 3> names{"Open", "Close", "Rate"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(RewardStatus value) {
    static constexpr std::array<const char*, 2> names{"Active", "Offline"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(ShowMeHowPlace value) {
    // The strings are already in lower case, so Name and Lower give the same text for the values
    // in this table.
    static constexpr std::array<const char*, 9> names{"none",
                                                      "start_daily_quest",
                                                      "tutorial_start",
                                                      "character_select",
                                                      "open_mod_window",
                                                      "select_mod",
                                                      "start_modification",
                                                      "exit_mod_window",
                                                      "complete_daily_quest"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(ShowMeHowStatus value) {
    // Value 0 is "none" here but "None" for PopUpPlace and SubTutorialType, which matters to a
    // comparison that heeds case.
    static constexpr std::array<const char*, 6> names{"none",         "start",   "no_modifier",
                                                      "no_character", "no_soft", "speedup"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(SubTutorialType value) {
    // Only "None" has a capital, so it is the one entry that Lower changes. The longest table,
    // with 18 as its last index: select_arena is 11 and first_bet 14.
    static constexpr std::array<const char*, 19> names{"None",
                                                       "scroll_characters",
                                                       "select_character_wo_scroll",
                                                       "select_character_after_scroll",
                                                       "scroll_mod",
                                                       "select_mod_wo_scroll",
                                                       "select_mod_after_scroll",
                                                       "first_tap_speed_up",
                                                       "second_tap_speed_up",
                                                       "ok_mutation",
                                                       "revert_mutation",
                                                       "select_arena",
                                                       "close_battle_window",
                                                       "hold_battle_window",
                                                       "first_bet",
                                                       "second_bet",
                                                       "third_bet",
                                                       "exit_chest_window",
                                                       "open_chest_window"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(TutorialStatus value) {
    // The failure reads "Fail" here and "Failed" for BattleStatus, so one search text does not
    // match both exactly.
    static constexpr std::array<const char*, 3> names{"Start", "Fail", "Complete"};
    return Pick(names, static_cast<std::int32_t>(value));
}

std::string Name(VoteStatus value) {
    // Add_energy_hard is the last index, 4; a value of 5 would be logged as "5".
    static constexpr std::array<const char*, 5> names{"Start", "Bet", "Finish", "Add_energy_ads",
                                                      "Add_energy_hard"};
    return Pick(names, static_cast<std::int32_t>(value));
}

}  // namespace kestrune

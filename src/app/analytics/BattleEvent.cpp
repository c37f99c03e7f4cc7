/*
 * Builds the context of one arena battle: the card first, then, with a server event, its drop and
 * the two bet arrays. The winner is worked out from the event's cards because OrderBets needs to
 * know whether the player won.
 */
#include "app/analytics/BattleEvent.h"

#include <algorithm>

namespace kestrune {

BattleEvent::BattleEvent(BattleStatus status, const CharactersData::Character* character,
                         const std::string& battleType, const ResponseEvent* serverEvent,
                         const PlayerController* playerController,
                         const SettingsController* settingsController)
    : MetaEvent(playerController, settingsController) {
    Set("type", "battle");
    Set("status", Lower(status));
    Set("battle_type", battleType);
    LogCharacter(character);
    if (serverEvent != nullptr && serverEvent->drop) {
        Drops drops;
        drops.LoadFromServer(*serverEvent->drop);
        LogDrop(&drops);
    }
    Set("step", 0);
    // Without a server event the two bet keys are absent; with one that lacks bets they are
    // present and null.
    if (serverEvent == nullptr) return;
    bool playerWon = false;
    if (serverEvent->cards && !serverEvent->cards->empty()) {
        const auto& cards = *serverEvent->cards;
        // With card ids 11 and 12 and winner 12 this picks cards[1]; a lone card is picked
        // whatever the winner's id, which keeps the index in range.
        const auto& winning =
            cards[0].id == serverEvent->winner || cards.size() < 2 ? cards[0] : cards[1];
        playerWon = winning.userId == serverEvent->userId;
    }
    const auto arrayOf = [playerWon](const std::optional<std::vector<std::int32_t>>& bets) {
        return bets ? json::Value(OrderBets(*bets, playerWon)) : json::Value();
    };
    Set("vote_score_array", arrayOf(serverEvent->bets));
    Set("vote_fake_score_array", arrayOf(serverEvent->fakeBets));
}

std::vector<std::int32_t> BattleEvent::OrderBets(std::vector<std::int32_t> bets, bool playerWon) {
    if (bets.size() < 2) return bets;
    // With bets {3, 5} a win gives {5, 3} and a loss keeps {3, 5}.
    const bool reverse = playerWon ? bets[1] >= bets[0] : bets[0] >= bets[1];
    if (reverse) std::reverse(bets.begin(), bets.end());
    return bets;
}

}  // namespace kestrune

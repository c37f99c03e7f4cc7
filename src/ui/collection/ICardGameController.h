#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrune {
class Price;
struct CharHistoryResponse;
struct CharSwitchModResponse;
}  // namespace kestrune

namespace kestrune::ui {

// What the views of one card ask of the game controller: the price check and payment of a
// generation switch, the switch itself and the records of a card's generations (the callbacks
// only on success).
class ICardGameController {
public:
    virtual ~ICardGameController() = default;

    // False with "currency1" or "currency2" for the part not covered; true with "adv" when the
    // price has an advert part, else with an empty id.
    virtual bool CheckPrice(const Price& price, std::string& currencyId) const = 0;
    virtual void PayPrice(const Price& price) = 0;
    virtual void SwitchGeneration(const std::string& characterId, const std::string& generationId,
                                  std::function<void(const CharSwitchModResponse&)> onDone) = 0;
    virtual void GetModificationsInfo(const std::vector<std::string>& generations,
                                      std::function<void(const CharHistoryResponse&)> callback) = 0;
};

}  // namespace kestrune::ui

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "player/CharactersData.h"

namespace kestrune {

class BankLibItem;
class SaveBurningCardOffersController;

// The windows that the personal offers open: what they need of the windows manager, until its
// openers for them exist. Each window opens on the popup stack.
class IOfferWindows {
public:
    virtual ~IOfferWindows() = default;

    // The preview of a card that need not be owned, with the picture at `imageUrl`; `onClose`
    // (may be empty) runs when the window closes.
    virtual void ShowCharacterPreview(const std::string& imageUrl,
                                      const CharactersData::Character& character,
                                      std::function<void()> onClose) = 0;
    // The offer to keep a burning card: the window sells `bankLibItem` through the store, calls
    // `controller.Take` after a successful purchase and logs its show event with the
    // controller's Place().
    virtual void ShowSpecialOfferSaveBurningCardWindow(
        const CharactersData::Character& character, std::shared_ptr<BankLibItem> bankLibItem,
        SaveBurningCardOffersController& controller) = 0;
};

}  // namespace kestrune

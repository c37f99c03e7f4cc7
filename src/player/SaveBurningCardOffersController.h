#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/juggler/IUpdateHandler.h"
#include "platform/di/TypeLists.h"
#include "player/CharactersData.h"
#include "player/Controller.h"
#include "player/LocalData.h"
#include "player/UpdateRegistration.h"

namespace kestrune {

class BankLibItem;
class CharactersController;
class IOfferWindows;
class IScreensManager;
class ITargetingService;

// The personal offer to keep a burning (temporary) card (bank type 7): it offers the player's
// burning card with the least time left, opens its window by itself once per offer on the
// collections screen, and ends when the card leaves the burning list (it burned or was saved)
// or the offer is bought. Ended offers are kept as history; the next offer waits the bank item's
// cooldown (cdShop after a purchase, cdTimeout otherwise). The running offer survives restarts
// in the local record.
//
// Stamps are on the cached server time without the administrator's time shift; the cooldown
// test adds the local record's TimeHack. A per-frame update handler of the frame-loop hub from
// Load to Dispose. Main thread only.
class SaveBurningCardOffersController final : public Controller, public vornhald::IUpdateHandler {
public:
    using Dependencies = di::Deps<kestrune::PlayerController, CharactersController,
                                  ITargetingService, IOfferWindows, IScreensManager>;

    static constexpr const char* PlaceAuto = "auto";
    static constexpr const char* PlaceManual = "manual";

    // Throws std::invalid_argument without a player controller, characters controller or
    // targeting service. Without `windows` no window opens; without `screensManager` it never
    // opens by itself.
    SaveBurningCardOffersController(std::shared_ptr<kestrune::PlayerController> player,
                                    std::shared_ptr<CharactersController> charactersController,
                                    std::shared_ptr<ITargetingService> targetingService,
                                    std::shared_ptr<IOfferWindows> windows,
                                    std::shared_ptr<IScreensManager> screensManager);

    // Keeps the record and registers with the frame-loop hub.
    void Load(ServerData& serverData, kestrune::LocalData& localData) override;
    void Clear() override {}
    // Clear, then leaves the frame-loop hub.
    void Dispose() override;
    // TryUpdateOffer, the end of an offer whose card left the burning list, then the window on
    // the collections screen.
    void OnUpdate() override;

    // Resumes the stored offer or chooses a new one; nothing while an offer runs.
    void TryUpdateOffer();

    // A current card and bank item are both set.
    bool IsActive() const;
    const std::shared_ptr<BankLibItem>& CurrentBankLibItem() const { return _currentBankLibItem; }
    // The offered card in the burning list, or null. The pointer lasts until the list changes.
    CharactersData::Character* CurrentBurningCharacter() const;
    // How the window was last opened: "auto" or "manual".
    const std::string& Place() const { return _place; }
    // The window was opened for the current offer.
    bool IsWindowShowed() const { return _isWindowShowed; }

    // Opens the offer window for the current card (the card's badge passes "manual").
    void ShowSaveBurningCardsOfferWindow(const std::string& place);
    // After a successful store purchase of the offer's bank item: records it and ends the offer.
    // Nothing (but a warning) without a running offer of that id.
    void Take(std::int32_t id, std::int32_t timestamp);

    // Whether the item is still under its purchase and show limits among the ended offers.
    bool CheckLimits(const BankLibItem& bankItem) const;
    // Whether the cooldown after the last ended offer has passed; false without an item.
    bool CheckTimeouts(const BankLibItem* bankItem) const;

private:
    void ChooseOffer();
    void Activate(std::int32_t id);
    void TryDeactivate();
    void Deactivate(std::int32_t id);
    void TryShowOfferWindow();
    // Ends a stored offer whose card or bank item is gone.
    void EndStoredOffer(const BankLibItem* bankItem);
    void SetOfferFlag(const std::string& cardId, bool active);

    SaveBurningCardOffersData* _data = nullptr;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<ITargetingService> _targetingService;
    std::shared_ptr<IOfferWindows> _windows;
    std::shared_ptr<IScreensManager> _screensManager;
    std::shared_ptr<BankLibItem> _currentBankLibItem;
    // The card's id: its place in the burning list changes as the list does.
    std::string _currentBurningCharacterId;
    bool _isWindowShowed = false;
    std::string _place;
    UpdateRegistration _updateRegistration;
};

}  // namespace kestrune

#pragma once

#include "player/Controller.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestrune {

class CharactersController;
class ITargetingService;
class LocalData;
class RateUsWindowLibItem;
class ServerData;
struct RateUsData;

// Decides when the game may ask the player for a rating (time and session intervals, a version
// already rated, connectivity), picks the rate-us window of the game library that fits the
// moment reported, and records the player's answer in the local record. Without rate-us client
// settings the player is never asked. Main thread only.
class RateUsController final : public Controller {
public:
    RateUsController(std::shared_ptr<kestrune::PlayerController> player,
                     std::shared_ptr<CharactersController> charactersController,
                     std::shared_ptr<ITargetingService> targetingService);

    // Takes the rating record and remembers the session number.
    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // The window type chosen last; "" initially and after the window opened.
    const std::string& WindowToOpen() const { return _windowToOpen; }
    // The item chosen for the next window; null after it opened.
    std::shared_ptr<const RateUsWindowLibItem> SuitableItem() const { return _suitableItem; }
    // The item chosen last, kept after the window opened.
    std::shared_ptr<const RateUsWindowLibItem> LastSuitableItem() const {
        return _lastSuitableItem;
    }
    const std::string& OpenPlace() const { return _openPlace; }

    // A moment to ask: "levelUp", "winBattle", "getLegendaryCard" or "cardModification". When
    // asking is allowed and a window fits, it becomes the one to open; otherwise nothing changes.
    void OpenRateUsWindow(const std::string& triggerType);
    void SetOpenPlace(const std::string& openPlace) { _openPlace = openPlace; }
    void OnRateUsWindowOpened();
    // The player rated: the rating, the rated version and the time are stored and saved.
    void OnRateClick(std::int32_t rating, bool isNative);
    // The player closed the window without rating.
    void OnCancelClick();
    // Whether the platform's review dialog may no longer be used.
    bool IsNativeShowsLimitReached() const;

    bool CanShowRateWindow() const;
    // The fitting item with the smallest order (the first of equal orders), or null.
    std::shared_ptr<const RateUsWindowLibItem> GetSuitableItem(const std::string& triggerType);

private:
    // Whether one of the item's triggers of that type matches the player now.
    bool HasSuitableTrigger(const RateUsWindowLibItem& item, const std::string& triggerType) const;

    std::string _windowToOpen;
    std::shared_ptr<const RateUsWindowLibItem> _suitableItem;
    std::shared_ptr<const RateUsWindowLibItem> _lastSuitableItem;
    std::string _openPlace;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<ITargetingService> _targetingService;
    RateUsData* _data = nullptr;
    std::int32_t _sessionId = 0;
};

}  // namespace kestrune

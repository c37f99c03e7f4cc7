#pragma once

#include "core/types/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrune {
class Price;
struct CharSwitchModResponse;
struct ResponseEvent;
}  // namespace kestrune

namespace kestrune::ui {

// What the mutation windows ask of the game controller: each operation behaves as the game
// controller's of the same name.
class IMutationGameController {
public:
    virtual ~IMutationGameController() = default;

    // Raised for every server event before it is applied.
    virtual vornhald::Event<const ResponseEvent&>& OnEventGet() = 0;
    virtual bool CheckPrice(const Price& price, std::string& currencyId) const = 0;
    virtual void PayPrice(const Price& price) = 0;
    virtual void RefundPrice(const Price& price) = 0;
    // speedupType: 1 half, 2 full. onFailed hears a failed or refused request.
    virtual void StartCharacterModifySpeedUp(const std::string& characterId,
                                             std::int32_t speedupType, std::function<void()> onDone,
                                             std::function<void()> onFailed) = 0;
    virtual void StartCharacterRegenerate(const std::string& characterId,
                                          const std::vector<std::int32_t>& mods,
                                          std::function<void()> onDone) = 0;
    virtual void ApplyCharacterModification(const std::string& characterId) = 0;
    virtual void SwitchGeneration(const std::string& characterId, const std::string& generationId,
                                  std::function<void(const CharSwitchModResponse&)> onDone) = 0;
    // `screenType` is a ScreenType value.
    virtual void TryShowRateUsWindow(std::int32_t screenType, std::function<void()> onDone) = 0;
};

}  // namespace kestrune::ui

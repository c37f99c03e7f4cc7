/*
 * Decides whether a player belongs to an audience by turning each criterion's numeric id into a
 * short-lived handler and asking it for a pair: does the criterion apply, and did it pass.
 * IsPassed walks the list and joins the answers; IsCriterionPassed picks the handler and judges
 * one entry. The criterion that counts open dungeons can lead back into this service, so a member
 * flag marks that evaluation as running and stops the recursion.
 */
#include "player/targeting/TargetingService.h"

#include <memory>
#include <utility>

#include "platform/engine/core/Log.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "player/targeting/AdsDaysGoneTargetingHandler.h"
#include "player/targeting/AfAttributionTargetingHandler.h"
#include "player/targeting/BankBuyTargetingHandler.h"
#include "player/targeting/BurningCardsHasTargetingHandler.h"
#include "player/targeting/BurningTimeRemainingTargetingHandler.h"
#include "player/targeting/CardsHasTargetingHandler.h"
#include "player/targeting/CoinsHasTargetingHandler.h"
#include "player/targeting/CountryTargetingHandler.h"
#include "player/targeting/CrystalsHasTargetingHandler.h"
#include "player/targeting/DaysGoneTargetingHandler.h"
#include "player/targeting/DungeonsAvailableTargetingHandler.h"
#include "player/targeting/LanguageTargetingHandler.h"
#include "player/targeting/LevelTargetingHandler.h"
#include "player/targeting/NotCountryTargetingHandler.h"
#include "player/targeting/NotEnoughCrystalsForBuySlotTargetingHandler.h"
#include "player/targeting/NotLanguageTargetingHandler.h"
#include "player/targeting/PaidMaxTargetingHandler.h"
#include "player/targeting/PaidTotalTargetingHandler.h"
#include "player/targeting/PlatformTargetingHandler.h"
#include "player/targeting/QuestTargetingHandler.h"
#include "player/targeting/RegisterDateIntervalTargetingHandler.h"
#include "player/targeting/ShopBuyTargetingHandler.h"

namespace kestrune {

namespace {

// Named because the switch and the recursion guard below must agree on the same id.
constexpr std::uint32_t DungeonsAvailableId = 23;

}  // namespace

TargetingService::TargetingService(std::shared_ptr<PlayerController> playerController,
                                   std::shared_ptr<SettingsController> settingsController)
    : _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)) {}

bool TargetingService::IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) {
    // A missing or empty list fails, so a list meant for everybody needs an entry with `data.all`
    // set.
    if (!targeting || targeting->empty()) return false;
    bool result = true;
    for (const ResponseTargeting& criterion : *targeting) {
        // Returns past whatever was gathered so far: a failing level criterion followed by an
        // `all` entry still passes the list. For that reason the loop can't stop at the first
        // failure.
        if (criterion.data.all) return true;
        // The call stands left of `&&` so that the handler runs even after an earlier criterion
        // has failed; with the operands swapped it would be skipped.
        result = IsCriterionPassed(criterion) && result;
    }
    return result;
}

bool TargetingService::IsCriterionPassed(const ResponseTargeting& criterion) {
    const PlayerController& player = *_playerController;
    const SettingsController& settings = *_settingsController;
    // Made anew for each criterion and dropped on return, so a handler can't carry state from one
    // evaluation to the next.
    std::unique_ptr<ITargetingHandler> handler;
    switch (criterion.id) {
        case 1: handler = std::make_unique<LevelTargetingHandler>(player); break;
        case 2: handler = std::make_unique<LanguageTargetingHandler>(); break;
        case 3: handler = std::make_unique<PaidMaxTargetingHandler>(player); break;
        case 4: handler = std::make_unique<PaidTotalTargetingHandler>(player); break;
        case 5: handler = std::make_unique<CoinsHasTargetingHandler>(player); break;
        case 6: handler = std::make_unique<CrystalsHasTargetingHandler>(player); break;
        case 7: handler = std::make_unique<CardsHasTargetingHandler>(player); break;
        case 8: handler = std::make_unique<BurningCardsHasTargetingHandler>(player); break;
        case 9: handler = std::make_unique<CountryTargetingHandler>(settings); break;
        case 10: handler = std::make_unique<PlatformTargetingHandler>(); break;
        case 11: handler = std::make_unique<AdsDaysGoneTargetingHandler>(); break;
        case 12: handler = std::make_unique<DaysGoneTargetingHandler>(player); break;
        case 13: handler = std::make_unique<QuestTargetingHandler>(player); break;
        case 14: handler = std::make_unique<AfAttributionTargetingHandler>(player); break;
        case 15: handler = std::make_unique<BurningTimeRemainingTargetingHandler>(player); break;
        case 16:
            handler = std::make_unique<NotEnoughCrystalsForBuySlotTargetingHandler>(player);
            break;
        case 17: handler = std::make_unique<NotCountryTargetingHandler>(settings); break;
        case 18: handler = std::make_unique<NotLanguageTargetingHandler>(); break;
        case 19: handler = std::make_unique<ShopBuyTargetingHandler>(player); break;
        case 20: handler = std::make_unique<BankBuyTargetingHandler>(player); break;
        case 21: handler = std::make_unique<RegisterDateIntervalTargetingHandler>(player); break;
        case DungeonsAvailableId:
            // This handler also gets the service itself, which is how judging the dungeons' own
            // lists comes back here while the flag is set.
            handler = std::make_unique<DungeonsAvailableTargetingHandler>(player, *this);
            break;
        // An id without a handler fails its list, unless an `all` entry elsewhere in that list
        // passes it.
        default: return false;
    }
    if (criterion.id == DungeonsAvailableId) {
        // A dungeon whose own list counts the open dungeons would count without end.
        if (_isCountingDungeons) {
            engine::Log::Warning("targeting: a dungeon's rules count the open dungeons; failed");
            return false;
        }
        // Set just around Handle, so that only a nested count is refused and the next separate one
        // runs normally.
        _isCountingDungeons = true;
        std::pair<bool, bool> answer;
        try {
            answer = handler->Handle(criterion);
        } catch (...) {
            // The flag must be cleared on an exception too; left set, it would make each later
            // dungeon count on this service fail.
            _isCountingDungeons = false;
            throw;
        }
        _isCountingDungeons = false;
        return answer.first && answer.second;
    }
    const auto [applies, passed] = handler->Handle(criterion);
    // Both halves are needed: a shop criterion with an unset limit answers {false, false}, and one
    // with no purchase record {true, false}; either fails.
    return applies && passed;
}

}  // namespace kestrune

/*
 * Decides when a rate-us window may open, which one it is, and what the player's answer leaves in
 * the local record. OpenRateUsWindow uses CanShowRateWindow as the gate and GetSuitableItem as the
 * choice, and keeps the result in _windowToOpen and _suitableItem until OnRateUsWindowOpened
 * clears them. OnRateClick and OnCancelClick write stamps through _data, and the gate reads them
 * at the next trigger. Load has to run before any of this, because _data is null until then.
 */
#include "player/RateUsController.h"

#include "content/library/ControlClient.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ECharacterRarityType.h"
#include "content/library/ITargetingService.h"
#include "content/library/RateUsWindowLibItem.h"
#include "content/library/RateUsWindowLibrary.h"
#include "core/device/OperatingSystem.h"
#include "core/utils/InternetChecker.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

#include <charconv>
#include <utility>

namespace kestrune {
namespace {

// None without a loaded client settings record or without its rate-us block.
const ControlClient::RateUs* Settings() {
    const ControlLibrary* library = ControlLibrary::Instance();
    if (library == nullptr || library->Client() == nullptr) return nullptr;
    const auto& rateUs = library->Client()->rateUs;
    return rateUs ? &*rateUs : nullptr;
}

// A trigger's value as a whole number: surrounding blanks and a leading "+" are allowed; any
// other text, or a number beyond 32 bits, reads 0.
std::int32_t ParseValue(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return 0;
    const std::size_t end = text.find_last_not_of(" \t\r\n") + 1;
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over by hand: " +5
    // " ends up with begin 2 and end 3 and reads 5.
    if (text[begin] == '+') ++begin;
    std::int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Parsing that stops before last means trailing text, so "5x" reads 0, not 5.
    if (ec != std::errc() || ptr != last || first == last) return 0;
    return value;
}

// Whether count is a whole multiple of value; a value of 0 takes only a count of 0.
bool IsMultiple(std::int64_t count, std::int64_t value) {
    // Keeps the modulo from dividing by zero. With any other value a count of 0 matches as well: 0
    // % 5 is 0, just like 10 % 5, while 12 % 5 leaves 2 and fails.
    if (value == 0) return count == 0;
    return count % value == 0;
}

bool CurrentVersionIsRated(const RateUsData& data) {
    return !data.CompletedBuildVersion.empty() &&
           data.CompletedBuildVersion == vornhald::device::OperatingSystem::GameVersion();
}

}  // namespace

RateUsController::RateUsController(std::shared_ptr<kestrune::PlayerController> player,
                                   std::shared_ptr<CharactersController> charactersController,
                                   std::shared_ptr<ITargetingService> targetingService)
    : Controller(std::move(player)) {
    LoadFromPlayer();
    _charactersController = std::move(charactersController);
    _targetingService = std::move(targetingService);
}

void RateUsController::Load(ServerData&, LocalData& localData) {
    _data = &localData.RateUs;
    _sessionId = localData.SessionId;
}

void RateUsController::OpenRateUsWindow(const std::string& triggerType) {
    if (!CanShowRateWindow()) return;
    auto item = GetSuitableItem(triggerType);
    if (item == nullptr) return;
    _windowToOpen = item->windowType;
    _suitableItem = item;
    // The move comes last because the two lines above still read item.
    _lastSuitableItem = std::move(item);
}

void RateUsController::OnRateUsWindowOpened() {
    _suitableItem = nullptr;
    _windowToOpen.clear();
}

void RateUsController::OnRateClick(std::int32_t rating, bool isNative) {
    const std::int32_t now = TimeUtil::GetCachedServerTime();
    _data->LastShowStamp = now;
    _data->CompleteStamp = now;
    _data->CompletedBuildVersion = vornhald::device::OperatingSystem::GameVersion();
    _data->Rating = rating;
    // OnCancelClick leaves this field alone, so the session gap in CanShowRateWindow runs from the
    // last rating, while the time gap runs from the last answer of either kind.
    _data->LastShowSessionId = _sessionId;
    if (isNative) {
        if (!_data->NativeShows) _data->NativeShows.emplace();
        _data->NativeShows->push_back(now);
    }
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void RateUsController::OnCancelClick() {
    _data->LastShowStamp = TimeUtil::GetCachedServerTime();
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

bool RateUsController::IsNativeShowsLimitReached() const {
    const auto* settings = Settings();
    // A limit of 0 or less counts as reached, which turns the native dialog off; a missing list
    // further down means that none was shown yet.
    if (settings == nullptr || settings->showsLimit <= 0) return true;
    return _data->NativeShows &&
           static_cast<std::int64_t>(_data->NativeShows->size()) >= settings->showsLimit;
}

bool RateUsController::CanShowRateWindow() const {
    const auto* settings = Settings();
    if (settings == nullptr) return false;
    if (settings->revoteSupported && CurrentVersionIsRated(*_data)) return false;
    if (!vornhald::utils::InternetChecker::IsConnectionAvailable()) return false;
    const std::int64_t sinceLastShow =
        static_cast<std::int64_t>(TimeUtil::GetCachedServerTime()) - _data->LastShowStamp;
    // The interval must be exceeded, not just met: with interval 3600 and a last show at 10000,
    // 13600 is refused and 13601 passes.
    if (sinceLastShow <= settings->interval) return false;
    const std::int64_t sessionsSinceRating =
        static_cast<std::int64_t>(_sessionId) - _data->LastShowSessionId;
    // A zero LastShowStamp lets the first request through whatever the session gap. After that the
    // gap must exceed sessionInterval, and a stored rating of 5 or more fails however many
    // sessions pass.
    return (sessionsSinceRating > settings->sessionInterval && _data->Rating < 5) ||
           _data->LastShowStamp == 0;
}

std::shared_ptr<const RateUsWindowLibItem> RateUsController::GetSuitableItem(
    const std::string& triggerType) {
    RateUsWindowLibrary* library = RateUsWindowLibrary::Instance();
    if (library == nullptr) return nullptr;
    const RateUsWindowLibItem* best = nullptr;
    for (const RateUsWindowLibItem& item : library->EnumerateItems()) {
        if (!HasSuitableTrigger(item, triggerType)) continue;
        bool passed = true;
        for (const auto& entry : item.showTargeting) {
            // Every targeting entry has to pass, while one matching trigger is enough. Without a
            // targeting service an item that has entries is refused and one without entries still
            // qualifies.
            if (_targetingService == nullptr || !_targetingService->IsPassed(entry.targeting)) {
                passed = false;
                break;
            }
        }
        if (!passed) continue;
        if (best == nullptr || item.order < best->order) best = &item;
    }
    if (best == nullptr) return nullptr;
    return library->GetSharedItem(best->id);
}

bool RateUsController::HasSuitableTrigger(const RateUsWindowLibItem& item,
                                          const std::string& triggerType) const {
    using Trigger = RateUsWindowLibItem::ConstShowTriggerType;
    for (const auto& trigger : item.showTrigger) {
        if (trigger.triggerType != triggerType) continue;
        // Unreadable text becomes 0 here, so such a trigger matches only a count of 0, except for
        // card modification, which ignores the value.
        const std::int32_t value = ParseValue(trigger.value);
        bool matches = false;
        if (triggerType == Trigger::LEVEL_UP) {
            matches = IsMultiple(PlayerController().Level(), value);
        } else if (triggerType == Trigger::WIN_BATTLE) {
            matches = IsMultiple(PlayerController().Win(), value);
        } else if (triggerType == Trigger::GET_LEGENDARY_CARD) {
            const auto legendary =
                _charactersController == nullptr
                    ? 0
                    : _charactersController->GetCollectionByRarity(ECharacterRarityType::Legendary)
                          .size();
            // Compares for equality, not for a multiple: value 3 matches at exactly three
            // legendary cards and no longer at six.
            matches = static_cast<std::int64_t>(legendary) == value;
        } else if (triggerType == Trigger::CARD_MODIFICATION) {
            matches = true;
        }
        if (matches) return true;
    }
    return false;
}

}  // namespace kestrune

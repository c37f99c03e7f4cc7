/*
 * Fills the slots of the six shop sections and keeps their rotation times in the saved record.
 * InitShop and TryUpdateShop decide which sections are due; DrawSection then takes the items from
 * EligibleItems, picks one for each slot and has UpdateEndTime set the next boundary. The getters
 * only read what the last draw left in the record. Type settings are read from the libraries at
 * each use, so nothing is cached here. Load has to set _data before any of this runs.
 */
#include "player/ShopScreenController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "player/ArrayUtil.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

namespace {

// Indexes into kSections, so both must keep the same order; otherwise the getters would report
// another section's items and times.
enum SectionIndex : std::size_t {
    ChestShop,
    ChestBank,
    CoinsShop,
    DiamondsBank,
    EnergyShop,
    ModifiersShop
};

// A template, so that the items of the shop and bank type libraries can both be read by field
// name. A null type leaves the caller's defaults: no slots and no rotation.
template <class TTypeItem>
void ReadSettings(const TTypeItem* type, std::int32_t& slotCount, bool& rotates,
                  std::int32_t& interval) {
    if (type == nullptr) return;
    slotCount = type->slotCount;
    interval = type->slotUpdateInterval;
    // Whenever rotates is true the interval is above 0, and UpdateEndTime relies on that when it
    // divides by it.
    rotates = type->slotUpdate && type->slotUpdateInterval > 0;
}

}  // namespace

// Each row ties a category of the record, by member pointer, to the library and type that feed it.
// A type number has meaning only together with its source, since shop and bank types come from
// different libraries.
const ShopScreenController::Section ShopScreenController::kSections[6] = {
    {&ShopScreenData::ChestShopCategory, Source::Shop, ShopTypeLibrary::Chest},
    {&ShopScreenData::ChestBankCategory, Source::Bank, BankTypeLibrary::Chest},
    {&ShopScreenData::CoinsShopCategory, Source::Shop, ShopTypeLibrary::Coins},
    {&ShopScreenData::DiamondsBankCategory, Source::Bank, BankTypeLibrary::SimpleBank},
    {&ShopScreenData::EnergyShopCategory, Source::Shop, ShopTypeLibrary::Energy},
    {&ShopScreenData::ModifiersShopCategory, Source::Shop, ShopTypeLibrary::BuyMod},
};

ShopScreenController::ShopScreenController(std::shared_ptr<kestrune::PlayerController> player,
                                           std::shared_ptr<ITargetingService> targetingService)
    : Controller(std::move(player)), _targetingService(std::move(targetingService)) {
    if (!_targetingService)
        throw std::invalid_argument("ShopScreenController: no targeting service");
    LoadFromPlayer();
}

void ShopScreenController::Load(ServerData&, kestrune::LocalData& localData) {
    _data = &localData.ShopScreen;
}

ShopScreenController::TypeSettings ShopScreenController::SettingsOf(const Section& section) {
    TypeSettings settings;
    if (section.source == Source::Shop) {
        ShopTypeLibrary* types = ShopTypeLibrary::Instance();
        ReadSettings(types != nullptr ? types->GetItem(section.type) : nullptr, settings.slotCount,
                     settings.rotates, settings.interval);
    } else {
        BankTypeLibrary* types = BankTypeLibrary::Instance();
        ReadSettings(types != nullptr ? types->GetItem(section.type) : nullptr, settings.slotCount,
                     settings.rotates, settings.interval);
    }
    return settings;
}

// Flattens shop and bank items to the same (id, slotPosition) pairs, so that DrawSection need not
// know the source. A library that is not there gives an empty list.
std::vector<ShopScreenController::Candidate> ShopScreenController::EligibleItems(
    const Section& section) const {
    std::vector<Candidate> items;
    if (section.source == Source::Shop) {
        if (ShopLibrary* shop = ShopLibrary::Instance()) {
            for (const ShopLibItem* item :
                 shop->GetItemsByTypeWithTargeting(section.type, *_targetingService))
                items.emplace_back(item->id, item->slotPosition);
        }
    } else if (BankLibrary* bank = BankLibrary::Instance()) {
        for (const BankLibItem* item :
             bank->GetItemsByTypeWithTargeting(section.type, *_targetingService))
            items.emplace_back(item->id, item->slotPosition);
    }
    return items;
}

void ShopScreenController::InitShop() {
    for (const Section& section : kSections) InitSection(section);
}

void ShopScreenController::InitSection(const Section& section) {
    ShopScreenData::Category& category = _data->*section.category;
    if (category.Slots.empty()) {
        DrawSection(section);
        return;
    }
    // A rotating section keeps its stored draw until the boundary has passed, so reopening the
    // shop does not change its items.
    if (SettingsOf(section).rotates) {
        if (category.UpdateTimestamp < TimeUtil::GetCachedServerTime()) DrawSection(section);
        return;
    }
    // Dropping the slots also drops their UsedIds, so a section that does not rotate starts with a
    // fresh history at each InitShop.
    category.Slots.clear();
    DrawSection(section);
}

void ShopScreenController::TryUpdateShop() {
    for (const Section& section : kSections) {
        if (SettingsOf(section).rotates &&
            (_data->*section.category).UpdateTimestamp < TimeUtil::GetCachedServerTime())
            DrawSection(section);
    }
}

void ShopScreenController::DrawSection(const Section& section) {
    const std::vector<Candidate> eligible = EligibleItems(section);
    // With nothing to show, the old slots and the timestamp stay as they are; a due section
    // remains due and is tried again on the next call.
    if (eligible.empty()) return;
    const TypeSettings settings = SettingsOf(section);
    ShopScreenData::Category& category = _data->*section.category;
    for (std::int32_t i = 0; i < settings.slotCount; ++i) {
        if (category.Slots.size() <= static_cast<std::size_t>(i)) category.Slots.emplace_back();
        ShopScreenData::Slot& slot = category.Slots[static_cast<std::size_t>(i)];

        const auto candidatesFor = [&eligible](std::int32_t position) {
            std::vector<std::int32_t> ids;
            for (const auto& [id, slotPosition] : eligible) {
                if (slotPosition == position) ids.push_back(id);
            }
            return ids;
        };
        // Positions count from 1, and 0 means an item for no particular slot, used only when none
        // names this one. With (7,0), (8,0) and (9,2), the first slot draws from 7 and 8, the
        // second from 9 alone.
        std::vector<std::int32_t> all = candidatesFor(i + 1);
        if (all.empty()) all = candidatesFor(0);
        std::vector<std::int32_t> candidates = all;
        for (const std::int32_t used : slot.UsedIds) {
            const auto found = std::find(candidates.begin(), candidates.end(), used);
            if (found != candidates.end()) candidates.erase(found);
        }
        // Every candidate was shown, so a new round begins with all of them. With candidates 7 and
        // 8 and 7 used, 8 is drawn; the next draw finds none left, clears the list and may pick
        // either.
        if (candidates.empty()) {
            slot.UsedIds.clear();
            candidates = all;
        }
        // A slot can be without candidates, if no item names its position and none has position 0.
        // Without a pick, CurrentId stays unchanged.
        if (const auto chosen = ArrayUtil::GetRandomElement(candidates)) {
            slot.CurrentId = *chosen;
            slot.UsedIds.push_back(*chosen);
        }
        UpdateEndTime(category, settings);
    }
}

void ShopScreenController::UpdateEndTime(ShopScreenData::Category& category,
                                         const TypeSettings& settings) {
    const std::int64_t now = TimeUtil::GetCachedServerTime();
    std::int64_t end = category.UpdateTimestamp;
    // A timestamp of 0 means never drawn: the first boundary lies one interval from now, and later
    // ones are counted from it.
    if (end == 0) {
        end = now + settings.interval;
    } else if (settings.rotates && end < now) {
        // Whole intervals, so that the rotation keeps its phase.
        const std::int64_t steps = (now - end + settings.interval - 1) / settings.interval;
        end += steps * settings.interval;
    }
    // The record stores 32 bits, so the 64-bit result is limited before the cast below.
    end = std::clamp<std::int64_t>(end, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    // DrawSection calls this for each slot; once the first call has moved the end, the next ones
    // normally stop here without another save.
    if (end == category.UpdateTimestamp) return;
    category.UpdateTimestamp = static_cast<std::int32_t>(end);
    PlayerController().SaveData();
}

std::vector<std::int32_t> ShopScreenController::IdsOf(std::size_t section) const {
    std::vector<std::int32_t> ids;
    for (const auto& slot : (_data->*kSections[section].category).Slots)
        ids.push_back(slot.CurrentId);
    return ids;
}

std::vector<std::int32_t> ShopScreenController::GetChestShopIds() const { return IdsOf(ChestShop); }
std::vector<std::int32_t> ShopScreenController::GetChestBankIds() const { return IdsOf(ChestBank); }
std::vector<std::int32_t> ShopScreenController::GetCoinsShopIds() const { return IdsOf(CoinsShop); }
std::vector<std::int32_t> ShopScreenController::GetDiamondsBankIds() const {
    return IdsOf(DiamondsBank);
}
std::vector<std::int32_t> ShopScreenController::GetEnergyShopIds() const {
    return IdsOf(EnergyShop);
}
std::vector<std::int32_t> ShopScreenController::GetModifiersShopIds() const {
    return IdsOf(ModifiersShop);
}

std::int32_t ShopScreenController::RemainingTimeOf(std::size_t section) const {
    if (!SettingsOf(kSections[section]).rotates) return -1;
    // Subtracts in 64 bits, so that a distant timestamp cannot overflow before the clamp.
    const std::int64_t left =
        static_cast<std::int64_t>((_data->*kSections[section].category).UpdateTimestamp) -
        TimeUtil::GetCachedServerTime();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ShopScreenController::GetCoinsUpdateRemainingTime() const {
    return RemainingTimeOf(CoinsShop);
}
std::int32_t ShopScreenController::GetDiamondsUpdateRemainingTime() const {
    return RemainingTimeOf(DiamondsBank);
}
std::int32_t ShopScreenController::GetEnergyUpdateRemainingTime() const {
    return RemainingTimeOf(EnergyShop);
}
std::int32_t ShopScreenController::GetModifiersUpdateRemainingTime() const {
    return RemainingTimeOf(ModifiersShop);
}

std::int32_t ShopScreenController::GetChestUpdateRemainingTime() const {
    const std::int32_t shopTime = RemainingTimeOf(ChestShop);
    // A shop time of 0 or less gives way to a rotating bank section: -1 and 300 give 300, while 0
    // beside a bank section that does not rotate stays 0.
    if (shopTime > 0) return shopTime;
    if (SettingsOf(kSections[ChestBank]).rotates) return RemainingTimeOf(ChestBank);
    return shopTime;
}

}  // namespace kestrune

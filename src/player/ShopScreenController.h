#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/di/TypeLists.h"
#include "player/Controller.h"
#include "player/LocalData.h"

namespace kestrune {

class ITargetingService;

// Which item each slot of the shop's six slotted sections shows (chests of the shop and of the
// bank, coins, diamonds, energy, modifiers). A section draws its slots from the eligible items
// of its type, prefers the items meant for a slot, shows an item in a slot again only after
// every candidate of that slot was shown, and, when its type rotates, draws anew at each
// rotation boundary counted from its first draw. The draws live in the local record. A type
// that rotates with an interval of 0 or less is treated as one that does not rotate. Main thread
// only.
class ShopScreenController final : public Controller {
public:
    using Dependencies = di::Deps<kestrune::PlayerController, ITargetingService>;

    // Throws std::invalid_argument without a player controller or targeting service.
    ShopScreenController(std::shared_ptr<kestrune::PlayerController> player,
                         std::shared_ptr<ITargetingService> targetingService);

    void Load(ServerData& serverData, kestrune::LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // When the shop loads: draws the sections never drawn, those whose rotation is due, and
    // every section that does not rotate.
    void InitShop();
    // Draws the rotating sections whose rotation is due.
    void TryUpdateShop();

    // The item id of every slot of the section, in slot order.
    std::vector<std::int32_t> GetChestShopIds() const;
    std::vector<std::int32_t> GetChestBankIds() const;
    std::vector<std::int32_t> GetCoinsShopIds() const;
    std::vector<std::int32_t> GetDiamondsBankIds() const;
    std::vector<std::int32_t> GetEnergyShopIds() const;
    std::vector<std::int32_t> GetModifiersShopIds() const;

    // Seconds until the section's next rotation (0 or less once due); -1 when it does not
    // rotate.
    std::int32_t GetCoinsUpdateRemainingTime() const;
    std::int32_t GetDiamondsUpdateRemainingTime() const;
    std::int32_t GetEnergyUpdateRemainingTime() const;
    std::int32_t GetModifiersUpdateRemainingTime() const;
    // The two chest sections together: the shop section's time while it rotates and is above 0,
    // else the bank section's while that rotates, else the shop section's (-1 when it does not
    // rotate).
    std::int32_t GetChestUpdateRemainingTime() const;

private:
    enum class Source { Shop, Bank };
    struct Section {
        ShopScreenData::Category ShopScreenData::*category;
        Source source;
        std::int32_t type;
    };
    struct TypeSettings {
        std::int32_t slotCount = 0;
        bool rotates = false;
        std::int32_t interval = 0;
    };
    // (id, slotPosition) of an eligible item.
    using Candidate = std::pair<std::int32_t, std::int32_t>;

    static const Section kSections[6];

    static TypeSettings SettingsOf(const Section& section);
    std::vector<Candidate> EligibleItems(const Section& section) const;
    void InitSection(const Section& section);
    void DrawSection(const Section& section);
    void UpdateEndTime(ShopScreenData::Category& category, const TypeSettings& settings);
    std::vector<std::int32_t> IdsOf(std::size_t section) const;
    std::int32_t RemainingTimeOf(std::size_t section) const;

    ShopScreenData* _data = nullptr;
    std::shared_ptr<ITargetingService> _targetingService;
};

}  // namespace kestrune

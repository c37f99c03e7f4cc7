#pragma once

#include "core/types/Event.h"
#include "player/Controller.h"
#include "player/MoneyData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kestrune {

class Price;

// The player's two currencies in two copies: the real counts (the server record's own list,
// changed at once by every rule) and the displayed counts, which the HUD shows and which catch up
// when reward icons land or a drop transaction closes. Counts never go below 0; an unknown id
// reads 0 and gets an entry when changed. Main thread only.
class MoneyController final : public Controller {
public:
    explicit MoneyController(std::shared_ptr<kestrune::PlayerController> player);

    // Raised whenever the displayed counts may have changed.
    vornhald::Event<> OnFakeChanged;

    void Load(ServerData& serverData, LocalData& localData) override;
    // Drops the displayed copy.
    void Clear() override;
    void Dispose() override;

    std::int32_t GetCount(const std::string& currencyId) const;
    // 0 without an entry or without a displayed copy.
    std::int32_t GetFakeCount(const std::string& currencyId) const;

    // False with "currency1" or "currency2" for the first currency that falls short (diamonds
    // first); true with "adv" when adverts pay the price, else true with the empty text.
    bool HasEnough(const Price& price, std::string& currencyId) const;
    bool HasEnough(const std::string& currencyId, std::int32_t amount) const;

    // Real count += delta (at least 0); raises OnInternalDataChanged, also for 0.
    void ChangeData(const std::string& currencyId, std::int32_t delta);
    // Real count := count (at least 0); raises OnInternalDataChanged.
    void SetData(const std::string& currencyId, std::int32_t count);
    // Displayed count += delta (at least 0); raises OnFakeChanged. Nothing without a displayed
    // copy.
    void ChangeFakeData(const std::string& currencyId, std::int32_t delta);
    // Displayed counts := real counts, paired by id; raises OnFakeChanged.
    void SyncData();
    void DispatchFakeChanged();

private:
    MoneyData* _data = nullptr;
    std::optional<MoneyData> _fakeData;
};

}  // namespace kestrune

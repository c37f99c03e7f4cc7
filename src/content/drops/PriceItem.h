#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

namespace kestrune::ui {
class UiFactory;
}

namespace kestrune {

using ui::UiFactory;

// One payable part of a price: its kind, and the amount.
class PriceItem {
public:
    static constexpr std::int32_t CURRENCY1 = 1;
    static constexpr std::int32_t CURRENCY2 = 2;
    static constexpr std::int32_t ENERGY = 3;
    static constexpr std::int32_t MODIFIERS = 4;
    static constexpr std::int32_t ADV = 5;

    virtual ~PriceItem() = default;

    // The part's icon.
    virtual std::shared_ptr<engine::Sprite> GetPreview(UiFactory& uiFactory) = 0;

    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t value = 0;

protected:
    PriceItem(std::int32_t kind, std::int32_t count) : type(kind), id(kind), value(count) {}
};

}  // namespace kestrune

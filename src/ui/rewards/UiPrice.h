#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <cstdint>

namespace engine {
class Binder;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune {
class Price;
}

namespace kestrune::ui {

class UiFactory;

// One part of a price: the icon and the number of the first part above 0, in the order
// diamonds, coins, energy, adverts. A price that is all 0 shows "0" with the icon of the
// default kind (1 diamonds, 2 coins, 3 energy; another value keeps the icon).
//
// Template fields, both optional: "_icon", "_count".
class UiPrice : public engine::Script {
public:
    static void RegisterComponent();

    void Load(const Price& price, UiFactory& uiFactory, std::int32_t defaultPrice);

    // The count label, or null.
    engine::Text* Count() const;
    // The number shown by the last Load that found a part above 0.
    std::int32_t NumCount() const { return _numCount; }

    void Bind(engine::Binder& binder);

protected:
    void Start() override;

private:
    void RebuildLayout();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _count;
    std::int32_t _numCount = 0;
    engine::Ref<engine::RectTransform> _rectTransform;
    UiFactory* _uiFactory = nullptr;
};

}  // namespace kestrune::ui

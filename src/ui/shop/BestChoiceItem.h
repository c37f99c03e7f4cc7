#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class MysticItem;

// A best-choice item. A bank record with a drop shows the mystery card of each card tier it
// holds; a shop record shows none, but its title and, on a price button, its price.
//
// Template fields: those of the shop item, "_mysticItem" (a MysticItem), "_lookBtn" (a
// DummyBtn), optional "_title" (a label).
class BestChoiceItem final : public ShopBaseItem {
public:
    static void RegisterComponent();

    void Load() override;
    void AddListener(ClickHandler onClick) override;
    void RemoveListener() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<MysticItem> _mysticItem;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<engine::Text> _title;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui

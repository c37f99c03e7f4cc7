#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "player/ModifiersData.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Binder;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;
class UiFactory;

// An inventory cell with an info button of its own, for the modification window: the
// modifier's title, its count (a count of its own that UpdateDataCount moves), the border of its
// rarity and its icon. The cell button and the info button report the modifier. Nothing makes
// one.
//
// Template fields: "_itemRectTransform", "_title", "_count", "_icon", "_border", "_button",
// "_infoButton" (DummyBtn), and the border sprites "_commonBorder", "_rareBorder",
// "_epicBorder", "_legendaryBorder".
class ModificationInventoryItem : public engine::Script {
public:
    using OnClick = std::function<void(const ModifiersData::Modifier&)>;

    static void RegisterComponent();

    void Init(UiFactory& uiFactory, const ModifiersData::Modifier& modifier, OnClick onItemClick,
              OnClick onInfoClick);
    // Adds to the cell's own count and shows it.
    void UpdateDataCount(std::int32_t delta);
    // Forgets both callbacks and every button listener.
    void Dispose();

    std::int32_t ModifierId() const { return _modifier.Id; }
    std::int32_t TempCount() const { return _tempCount; }
    engine::RectTransform* ItemRectTransform() const;
    DummyBtn* GetBtn() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::RectTransform> _itemRectTransform;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _border;
    engine::Ref<DummyBtn> _button;
    engine::Ref<DummyBtn> _infoButton;
    std::shared_ptr<engine::Sprite> _commonBorder;
    std::shared_ptr<engine::Sprite> _rareBorder;
    std::shared_ptr<engine::Sprite> _epicBorder;
    std::shared_ptr<engine::Sprite> _legendaryBorder;
    ModifiersData::Modifier _modifier;
    std::int32_t _tempCount = 0;
    OnClick _onItemClick;
    OnClick _onInfoClick;
};

}  // namespace kestrune::ui

#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// A modifier bought with game currency: the name and big preview of the record's first
// modifier, the background of its rarity, and the record's price on the buy button (a
// PriceBtn).
//
// Template fields: those of the shop item, "_name" (label), "_bg", "_icon" (images), "_bgSprite"
// (the backgrounds Common, Rare, Epic, Legendary, Season, in this order).
class ModifierShopItem final : public ShopBaseItem {
public:
    static void RegisterComponent();

    void Load() override;
    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _bgSprite;
};

}  // namespace kestrune::ui

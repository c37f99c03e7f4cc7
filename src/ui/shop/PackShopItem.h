#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/shop/ShopBaseItem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// What the coins, diamonds and energy packs share: the amount, a picture chosen by the pack's
// place in its section and one of three shines, larger for later packs.
//
// Template fields: those of the shop item, "_count" (label), "_icon" (image), "_icons" (sprites,
// by place), "_smallShine", "_mediumShine", "_bigShine" (objects).
class PackShopItem : public ShopBaseItem {
public:
    // The picture of place i (the last one for later places) and its shine; then the particle
    // effects are gathered.
    void SetIndex(int index);

    void Bind(engine::Binder& binder) override;

protected:
    enum class Shine { Small, Medium, Big };

    // Hides the three shines.
    void HideShines();
    void SetCount(const std::string& count);
    virtual Shine ShineFor(int index) const = 0;

private:
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _icons;
    engine::Ref<engine::GameObject> _smallShine;
    engine::Ref<engine::GameObject> _mediumShine;
    engine::Ref<engine::GameObject> _bigShine;
};

}  // namespace kestrune::ui

#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <string>

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// A currency line of an offer: an icon and a count.
//
// Template fields: "_icon", "_count".
class UiCurrencyOfferItem : public engine::Script {
public:
    static void RegisterComponent();

    void Load(std::shared_ptr<engine::Sprite> icon, const std::string& count);
    // The count label shows the count.
    void SetCount(const std::string& count);

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _count;
};

}  // namespace kestrune::ui

#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class CharRarityLibItem;
class ModifierRarityLibItem;
}  // namespace kestrune

namespace kestrune::ui {

// The rarity plate with the rarity's title, for cards and for modifiers.
class RarityLabel : public engine::Script {
public:
    static void RegisterComponent();

    void SetRarity(const CharRarityLibItem& libItem);
    void SetRarity(const ModifierRarityLibItem& libItem);

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _title;
    std::shared_ptr<engine::Sprite> _common;
    std::shared_ptr<engine::Sprite> _rare;
    std::shared_ptr<engine::Sprite> _epic;
    std::shared_ptr<engine::Sprite> _legendary;
    std::shared_ptr<engine::Sprite> _season;
};

}  // namespace kestrune::ui

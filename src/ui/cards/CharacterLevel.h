#pragma once

#include "content/library/ECharacterRarityType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <optional>

namespace engine {
class Binder;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// The level badge of a card: a plate by rarity and a short pop when the level rises. Repeated
// calls with the same rarity or level change nothing.
class CharacterLevel : public engine::Script {
public:
    static void RegisterComponent();

    void SetRarity(ECharacterRarityType rarity);
    void SetLevel(int level);
    void AnimateNewLevel(bool animate);
    void KillSeqNewLevel();

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _effect;
    std::shared_ptr<engine::Sprite> _common;
    std::shared_ptr<engine::Sprite> _rare;
    std::shared_ptr<engine::Sprite> _epic;
    std::shared_ptr<engine::Sprite> _legendary;
    std::shared_ptr<tween::Sequence> _sequenceNewLevel;
    std::optional<ECharacterRarityType> _currentRarity;
    int _currentLevel = -1;
};

}  // namespace kestrune::ui

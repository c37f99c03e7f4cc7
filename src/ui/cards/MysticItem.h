#pragma once

#include "content/library/ECharacterRarityType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class GameObject;
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// A mystery card with a rarity design and a text that bobs gently and turns over when tapped,
// from its unknown face to its known face and back.
class MysticItem : public engine::Script {
public:
    enum class RotationState : std::int32_t { Unknown = 1, Known = 2 };

    // One design per rarity, filled on the template.
    struct DataRaritySettings {
        ECharacterRarityType RarityType = ECharacterRarityType::Common;
        std::shared_ptr<engine::Sprite> Back;
        std::shared_ptr<engine::Sprite> IconUp;
        std::shared_ptr<engine::Sprite> IconDown;
        std::shared_ptr<engine::Sprite> Icon;
        engine::Ref<engine::GameObject> FX;
        engine::Ref<engine::RectTransform> Glow;
        engine::Color Color = engine::Color::white();

        void Bind(FlatRecord& record);
    };

    struct LightPositions {
        engine::Vector2 StartPos;
        engine::Vector2 EndPos;
    };

    // Only the light positions are read.
    struct DataRotationAnimationSettings {
        MysticItem::RotationState RotationState = MysticItem::RotationState::Unknown;
        LightPositions PositionLight;

        void Bind(FlatRecord& record);
    };

    static void RegisterComponent();

    // From the loaded character and tier libraries; the ids come from the library's own drops,
    // and an id (or a library) that is missing leaves the card as it was.
    void LoadCharId(int charId);
    void LoadCharTierId(int charTierId);
    void SetRarity(ECharacterRarityType rarity);
    void SetDesign(const DataRaritySettings& record, bool showOtherIcons);
    void SetText(const std::string& text);
    // Face up for good: no more flipping.
    void SetKnownState();
    void HideFx();
    void DisableFx();
    void AttachListeners();
    void DetachListeners();
    void ShowIdleAnimation();
    void ShowRotationAnimation(engine::Vector2 startPos, engine::Vector2 endPos, bool showBack,
                               bool showFront, RotationState state, float angleYRectLight,
                               std::function<void()> onDone);
    void OnItemBtnClick();
    void Dispose();

    RotationState CurrentRotationState() const { return _rotationState; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void KillIdle();
    void KillRotation();
    void SetUnderlayColor(engine::Color color);

    engine::Ref<engine::RectTransform> _rectItem;
    engine::Ref<engine::RectTransform> _rectBack;
    engine::Ref<engine::RectTransform> _rectFront;
    engine::Ref<engine::RectTransform> _rectLight;
    engine::Ref<engine::Button> _itemBtn;
    engine::Ref<engine::GameObject> _otherIcons;
    engine::Ref<engine::Image> _imageBack;
    engine::Ref<engine::Image> _imageFront;
    engine::Ref<engine::Image> _imageIconRarity;
    engine::Ref<engine::Image> _imageIconUp;
    engine::Ref<engine::Image> _imageIconDown;
    engine::Ref<engine::Text> _title;
    DataRotationAnimationSettings _animationSettingsUnknown;
    DataRotationAnimationSettings _animationSettingsKnown;
    CardRarityLooks<DataRaritySettings> _rarityLooks;
    std::shared_ptr<tween::Sequence> _idleSequence;
    std::shared_ptr<tween::Sequence> _rotationSequence;
    RotationState _rotationState = RotationState::Unknown;
    engine::Ref<engine::RectTransform> _currentGlowRect;

    // The title's own copy of its font material, so that its underlay colour stays its own.
    std::shared_ptr<engine::Material> _titleMaterial;
    std::optional<engine::UIEvent<>::Handle> _clickHandle;
};

}  // namespace kestrune::ui
